#include <benchmark/benchmark.h>

#include <cstdlib>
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

void Label(benchmark::State& state, const char* what) {
    state.SetLabel(std::string(what) + " at " + std::to_string(state.range(0)) + "x" +
                   std::to_string(state.range(1)));
}

// A frame of the board while a match is under way: everything drawn again, as any change asks.
void DrawBoard(benchmark::State& state) {
    auto backend = OpenGameScene(state);
    game::Pause::ShouldPauseWorkNow = false;
    if (engine::GameObject* play = engine::Find("PlayButton")) {
        engine::Input::TapObject(*play);
    }
    for (int frame = 0; frame < 900; ++frame) {
        backend->Frame();
    }
    backend->DrawNow();
    for (auto _ : state) {
        backend->DrawNow();
    }
    Label(state, "board");
    backend.reset();
    engine::World::Reset();
}

// A frame of the colour wheel turning a little further each time.
void DrawWheelSpin(benchmark::State& state) {
    auto backend = OpenGameScene(state);
    engine::GameObject* wheel = engine::Find("Wheel");
    if (wheel == nullptr) {
        state.SkipWithError("the game scene has no wheel");
        return;
    }
    backend->DrawNow();
    for (auto _ : state) {
        wheel->transform().localRotation += 3.7f;
        backend->DrawNow();
    }
    Label(state, "wheel spinning");
    backend.reset();
    engine::World::Reset();
}
}  // namespace

BENCHMARK(DrawBoard)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
BENCHMARK(DrawWheelSpin)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond);
