/*
 * Prepares the game, picks one way of running it and turns the outcome into an exit status. Run
 * has GameStartup apply the options first, then hands control to a windowed, offscreen or headless
 * backend, which plays the shared World. SDL and script errors are caught in the run methods,
 * printed on stderr and returned as a failed status, so World::Quit still follows them.
 */
#include "app/Launcher.h"

#include <cstdio>
#include <exception>
#include <memory>

#include "app/GameStartup.h"
#include "app/Monkey.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl/Script.h"
#include "engine/backends/sdl/ScriptError.h"
#include "engine/backends/sdl/ScriptRunner.h"
#include "engine/backends/sdl/SdlError.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

namespace {
constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;

int Failed(const char* what, const std::exception& error) {
    std::fprintf(stderr, "homeward: %s%s\n", what, error.what());
    return Launcher::kExitFailed;
}
}  // namespace

int Launcher::Run() {
    bool offscreen = options_.script || options_.screenshot;
    auto settings = offscreen || options_.headless ? GameStartup::Settings::MemoryOnly
                                                   : GameStartup::Settings::UserFile;
    // A refused option ends the run here, before any backend is made.
    if (auto problem = GameStartup::Prepare(options_, settings)) {
        std::fprintf(stderr, "homeward: %s\n", problem->c_str());
        return kExitBadArguments;
    }
    int status = options_.headless     ? RunHeadless()
                 : options_.script     ? RunScript()
                 : options_.screenshot ? RunScreenshot()
                                       : RunInWindow();
    engine::World::Instance().Quit();
    return status;
}

engine::SdlBackendSettings Launcher::BackendSettings(bool offscreen) const {
    engine::SdlBackendSettings settings;
    settings.window.offscreen = offscreen;
    // Offscreen pictures come at the canvas's full reference size unless asked otherwise.
    settings.window.width = options_.width.value_or(
        offscreen ? static_cast<int>(engine::Canvas::kReferenceWidth) : kWindowWidth);
    settings.window.height = options_.height.value_or(
        offscreen ? static_cast<int>(engine::Canvas::kReferenceHeight) : kWindowHeight);
    return settings;
}

int Launcher::RunInWindow() {
    try {
        // On the heap: in the browser Play() hands the frames to the page and never returns,
        // and the stack it was called from is reused while the backend keeps running.
        auto backend = std::make_unique<engine::SdlBackend>(BackendSettings(false));
        backend->Play();
    } catch (const engine::SdlError& error) {
        std::fprintf(stderr,
                     "homeward: %s\nWithout a display, try: homeward --screenshot shot.png\n",
                     error.what());
        return kExitFailed;
    }
    return kExitDone;
}

int Launcher::RunScreenshot() {
    try {
        engine::SdlBackend backend(BackendSettings(true));
        double at = options_.at.value_or(0.0);
        // The first frame is drawn whatever the time asked for, so a time of 0 saves that one.
        // Half a frame is taken off to allow for rounding in the clock: if a frame lasts F and the
        // time is 3F, the loop ends once now reaches 2.5F, so a clock slightly under 3F does not
        // cost a fourth frame.
        do {
            backend.Frame();
        } while (backend.now() < at - engine::SdlBackend::kFrameSeconds * 0.5);
        backend.SaveScreenshot(*options_.screenshot);
    } catch (const engine::SdlError& error) {
        return Failed("", error);
    }
    return kExitDone;
}

int Launcher::RunScript() {
    try {
        // Loaded before the backend is made, so a script that fails to load ends the run without
        // one.
        engine::Script script = engine::Script::Load(*options_.script);
        engine::SdlBackend backend(BackendSettings(true));
        engine::ScriptRunner(backend).Run(script);
    } catch (const engine::ScriptError& error) {
        return Failed("script failed: ", error);
    } catch (const engine::SdlError& error) {
        return Failed("", error);
    }
    return kExitDone;
}

int Launcher::RunHeadless() {
    engine::HeadlessBackend backend;
    auto quit = [] { return engine::World::Instance().quitRequested(); };
    // --monkey wins over --at, though CommandLine already refuses the two together. Without
    // either, only the game's own request to quit ends the loop.
    if (options_.monkey) {
        RunMonkey(backend);
    } else if (options_.at) {
        backend.RunUntil(quit, *options_.at);
    } else {
        while (!quit()) {
            backend.Frame();
        }
    }
    return kExitDone;
}

void Launcher::RunMonkey(engine::HeadlessBackend& backend) const {
    // The seed is printed with the figures below; given back as --seed it reaches the monkey again
    // and also sets the game's random numbers in GameStartup.
    uint64_t seed = options_.seed.value_or(engine::Random::Seed());
    // The monkey captures and counts errors itself, so the logger's stderr output is off
    // meanwhile. The errors show in the printed figures only: RunHeadless returns kExitDone
    // whatever their number.
    engine::Logger::Instance().SetStderrEnabled(false);
    // Quitting ends the run, so the monkey does not aim at the menu's quit button and prompt.
    Monkey::Figures figures =
        Monkey(seed, {"QuitButton", "QuitPanel"}).Run(backend, *options_.monkey);
    engine::Logger::Instance().SetStderrEnabled(true);
    std::string scenes;
    for (const std::string& name : figures.scenes) {
        scenes += (scenes.empty() ? "" : ",") + name;
    }
    std::printf(
        "monkey: seed %llu, events %ld, frames %ld, game time %.0f s, scenes %zu (%s), errors "
        "%ld, game quit %s\n",
        static_cast<unsigned long long>(seed), figures.events, figures.frames, figures.gameSeconds,
        figures.scenes.size(), scenes.c_str(), figures.errors, figures.quit ? "yes" : "no");
    for (const auto& [text, count] : figures.problems) {
        std::printf("monkey: error x%ld: %s\n", count, text.c_str());
    }
}
