/*
 * Plays a batch of matches with no window and reports through the standard streams. Run first
 * refuses options that do not fit, then opens the trace, sets up the shared world and passes the
 * seats and the number of matches to the Simulator. The exit status tells whether all matches
 * ended.
 */
#include "app/MatchSimulation.h"

#include <cstdio>
#include <fstream>
#include <iostream>

#include "app/Launcher.h"
#include "app/SeatOption.h"
#include "content/scenes/SceneList.h"
#include "content/simulation/Simulator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "game/localisation/DeviceLanguageSource.h"

namespace {
const std::vector<std::string> kFourBots{"bot", "bot", "bot", "bot"};
}  // namespace

int MatchSimulation::Run() {
    if (auto problem = Refusal()) {
        std::fprintf(stderr, "homeward: %s\n", problem->c_str());
        return Launcher::kExitBadArguments;
    }
    // Declared outside the if because the simulator gets a pointer to it and must find it alive
    // throughout its run. It is opened before the world is set up, so an unwritable path fails at
    // once.
    std::ofstream trace;
    if (options_.trace) {
        trace.open(*options_.trace);
        if (!trace) {
            std::fprintf(stderr, "homeward: --trace: cannot write %s\n",
                         options_.trace->string().c_str());
            return Launcher::kExitFailed;
        }
    }
    PrepareWorld();
    content::SimulationOptions simulation;
    // simulate must hold a value here; Run does not test it.
    simulation.matches = *options_.simulate;
    simulation.seats = SeatKindsOf(options_.seats.empty() ? kFourBots : options_.seats);
    simulation.json = options_.json;
    content::Simulator simulator(simulation, std::cout, std::cerr,
                                 options_.trace ? &trace : nullptr);
    bool allEnded = simulator.Run();
    engine::World::Instance().Quit();
    return allEnded ? Launcher::kExitDone : Launcher::kExitFailed;
}

std::optional<std::string> MatchSimulation::Refusal() const {
    if (options_.scene) {
        return std::string("--simulate always plays the game scene: --scene does not apply");
    }
    if (options_.settings) {
        return std::string("--simulate keeps no settings: --settings does not apply");
    }
    if (options_.language) {
        return std::string("--lang is not available in this build yet");
    }
    return std::nullopt;
}

// Changes singletons shared by the whole process, so it must run before the Simulator starts.
// Without --seed the random generator is left as it is.
void MatchSimulation::PrepareWorld() const {
    // The match logs every step; a batch reports only what went wrong.
    engine::Logger::Instance().SetMinimumStderrLevel(engine::LogLevel::Error);
    engine::SettingsStore::Instance().UseMemoryOnly();
    // Nobody reads the commentary of a batch: the fallback language spares the locale lookup.
    game::DeviceLanguageSource::SetOverride(game::DeviceLanguage::English);
    if (options_.seed) {
        engine::Random::SetSeed(*options_.seed);
    }
    content::RegisterScenes(engine::World::Instance().scenes());
}
