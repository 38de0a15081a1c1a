/*
 * Measures how long the simulator takes for a run with four bots. Everything global is prepared
 * once before the timed loop, and one simulator serves all iterations.
 */
#include <benchmark/benchmark.h>

#include <sstream>

#include "content/scenes/SceneList.h"
#include "content/simulation/Simulator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "game/localisation/DeviceLanguageSource.h"

namespace {
using content::SeatKind;

// Whole four-bot matches through the game scene, as `homeward --simulate` plays them.
void SimulateFourBotMatches(benchmark::State& state) {
    engine::Logger::Instance().SetStderrEnabled(false);
    engine::SettingsStore::Instance().UseMemoryOnly();
    game::DeviceLanguageSource::SetOverride(game::DeviceLanguage::English);
    content::RegisterScenes(engine::World::Instance().scenes());
    // Set once, not per iteration, so the loop itself does not restart the random sequence.
    engine::Random::SetSeed(1);
    content::SimulationOptions options;
    options.seats = {SeatKind::Bot, SeatKind::Bot, SeatKind::Bot, SeatKind::Bot};
    // Both outputs stay in memory, so no terminal or file writing is timed.
    std::ostringstream report;
    std::ostringstream progress;
    content::Simulator simulator(options, report, progress);
    for (auto _ : state) {
        benchmark::DoNotOptimize(simulator.Run());
    }
    // Counts one item for each Run(), which the label calls a match.
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("items: matches");
}
}  // namespace

BENCHMARK(SimulateFourBotMatches)->Unit(benchmark::kMillisecond);
