#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/profiles/Seating.h"
#include "content/scenes/SceneList.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/canvas/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "game/core/GameConfig.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/scenes/Pause.h"

namespace {
using content::SeatKind;

// The game scene in SDL's offscreen window (the software renderer) at the benchmark's size.
std::unique_ptr<engine::SdlBackend> OpenGameScene(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::World::Reset();
    engine::Logger::Instance().SetStderrEnabled(false);
    engine::SettingsStore::Instance().UseMemoryOnly();
    game::DeviceLanguageSource::SetOverride(game::DeviceLanguage::English);
    content::RegisterScenes(engine::World::Instance().scenes());
    content::SeatTheMatch({SeatKind::Bot, SeatKind::Bot, SeatKind::Bot, SeatKind::Bot});
    engine::SdlBackendSettings settings;
    settings.window.offscreen = true;
    settings.window.width = static_cast<int>(state.range(0));
    settings.window.height = static_cast<int>(state.range(1));
    settings.iconPicture.clear();
    auto backend = std::make_unique<engine::SdlBackend>(settings);
    auto& scenes = engine::World::Instance().scenes();
    scenes.RequestLoad(scenes.BuildIndexOf(game::GameConfig::GameScene),
                       engine::LoadSceneMode::Single);
    backend->Frame();
    backend->Frame();
    return backend;
}

void Label(benchmark::State& state, const std::string& what) {
    state.SetLabel(what + " at " + std::to_string(state.range(0)) + "x" +
                   std::to_string(state.range(1)) +
                   (state.range(2) != 0 ? "" : ", no static layer"));
}

// The board of a match under way, in the benchmark's window. The third argument is 0 to draw
// every frame whole, without the static layer.
std::unique_ptr<engine::SdlBackend> OpenBoard(benchmark::State& state) {
    auto backend = OpenGameScene(state);
    backend->painter().UseStaticLayer(state.range(2) != 0);
    game::Pause::ShouldPauseWorkNow = false;
    if (engine::GameObject* play = engine::Find("PlayButton")) {
        engine::Input::TapObject(*play);
    }
    for (int frame = 0; frame < 900; ++frame) {
        backend->Frame();
    }
    backend->DrawNow();
    return backend;
}

void Close(std::unique_ptr<engine::SdlBackend>& backend) {
    backend.reset();
    engine::World::Reset();
}

// A frame of the board with nothing changed since the last one.
void DrawBoardStill(benchmark::State& state) {
    auto backend = OpenBoard(state);
    for (auto _ : state) {
        backend->DrawNow();
    }
    Label(state, "board standing still");
    Close(backend);
}

// A frame of the board while a token moves: everything drawn after it is drawn again.
void DrawBoard(benchmark::State& state) {
    auto backend = OpenBoard(state);
    engine::GameObject* token = engine::Find("red_token_0");
    if (token == nullptr) {
        state.SkipWithError("the board has no token");
        return;
    }
    float step = 1.5f;
    for (auto _ : state) {
        step = -step;
        token->transform().SetAnchoredPosition({token->transform().anchoredPosition().x + step,
                                                token->transform().anchoredPosition().y});
        backend->DrawNow();
    }
    Label(state, "board, a token moving");
    Close(backend);
}

// Frames of the colour wheel turning, `still` of every `frames` showing it where it was.
void DrawWheel(benchmark::State& state, int frames, int still, const char* what) {
    auto backend = OpenGameScene(state);
    backend->painter().UseStaticLayer(state.range(2) != 0);
    engine::GameObject* wheel = engine::Find("Wheel");
    if (wheel == nullptr) {
        state.SkipWithError("the game scene has no wheel");
        return;
    }
    backend->DrawNow();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % frames >= still) {
            wheel->transform().SetLocalRotation(wheel->transform().localRotation() + 3.7f);
        }
        backend->DrawNow();
    }
    Label(state, what);
    Close(backend);
}

// A frame of the colour wheel turning a little further each time.
void DrawWheelSpin(benchmark::State& state) {
    DrawWheel(state, 1, 0, "wheel spinning");
}

// The wheel turns in fixed steps, 50 a second, and a window draws 60 frames a second: one frame
// in six shows it where it was.
void DrawWheelSpinInFixedSteps(benchmark::State& state) {
    DrawWheel(state, 6, 1, "wheel spinning in fixed steps");
}

// The benchmarks' raster cache: a folder of their own, named before anything is drawn (the
// cache takes its folder once, at its first use), and removed at exit.
class OwnRasterCache {
  public:
    OwnRasterCache()
        : home_(std::filesystem::temp_directory_path() /
                ("homeward-bench-" + std::to_string(getpid()))) {
        setenv("XDG_CACHE_HOME", home_.c_str(), 1);
    }
    ~OwnRasterCache() {
        std::error_code ignored;
        std::filesystem::remove_all(home_, ignored);
    }
    void Empty() const { std::filesystem::remove_all(home_ / "homeward"); }

  private:
    std::filesystem::path home_;
};
const OwnRasterCache kRasterCache;

// From nothing to the game scene's first frame on screen, with the raster cache emptied before
// each start (a first start) or filled by the one before (every later start).
void StartToFirstFrame(benchmark::State& state, bool cacheFilled) {
    if (cacheFilled) {
        auto backend = OpenGameScene(state);
        backend->DrawNow();
        Close(backend);
    }
    for (auto _ : state) {
        if (!cacheFilled) {
            state.PauseTiming();
            kRasterCache.Empty();
            state.ResumeTiming();
        }
        auto backend = OpenGameScene(state);
        backend->DrawNow();
        state.PauseTiming();
        Close(backend);
        state.ResumeTiming();
    }
    state.SetLabel(std::string(cacheFilled ? "second start" : "first start") + " at " +
                   std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)));
}

void FirstStart(benchmark::State& state) {
    StartToFirstFrame(state, false);
}

void SecondStart(benchmark::State& state) {
    StartToFirstFrame(state, true);
}

void BothSizes(benchmark::internal::Benchmark* bench) {
    for (int layer : {1, 0}) {
        bench->Args({540, 960, layer})->Args({1080, 1920, layer});
    }
    bench->Unit(benchmark::kMillisecond);
}
}  // namespace

BENCHMARK(DrawBoard)->Apply(BothSizes);
BENCHMARK(DrawBoardStill)->Apply(BothSizes);
BENCHMARK(DrawWheelSpin)->Apply(BothSizes);
BENCHMARK(DrawWheelSpinInFixedSteps)->Apply(BothSizes);
BENCHMARK(FirstStart)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(SecondStart)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
