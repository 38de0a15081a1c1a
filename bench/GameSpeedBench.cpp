#include <benchmark/benchmark.h>

#include "content/profiles/Seating.h"
#include "content/scenes/SceneList.h"
#include "content/simulation/MatchDriver.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "game/core/TraceEvent.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/scenes/GameSpeed.h"
#include "game/scenes/Pause.h"

namespace {
using content::SeatKind;

// One seeded three-bot match as a person watches it (60 frames a second, every freeze on) at
// each game speed. "clock_s" is the time the match takes on the clock, the time a player
// waits; "events" the length of its trace, the same at every speed.
void WatchABotsMatch(benchmark::State& state) {
    engine::Logger::Instance().SetStderrEnabled(false);
    engine::SettingsStore::Instance().UseMemoryOnly();
    game::DeviceLanguageSource::SetOverride(game::DeviceLanguage::English);
    content::RegisterScenes(engine::World::Instance().scenes());
    game::Pause::ShouldPauseWorkNow = true;
    const auto level = static_cast<game::GameSpeed::Level>(state.range(0));
    game::GameSpeed::Store(level);
    engine::HeadlessBackend backend;
    double clockSeconds = 0.0;
    size_t events = 0;
    for (auto _ : state) {
        engine::Random::SetSeed(7);
        content::SeatTheMatch({SeatKind::Bot, SeatKind::Smart, SeatKind::Bot});
        events = 0;
        content::MatchDriver driver(backend, [&events](const game::TraceEvent&) { ++events; });
        const double start = backend.now();
        benchmark::DoNotOptimize(driver.Play(36000.0, 1.0 / 60.0));
        clockSeconds = backend.now() - start;
    }
    state.counters["clock_s"] = clockSeconds;
    state.counters["events"] = static_cast<double>(events);
    state.SetLabel(level == game::GameSpeed::Normal ? "normal"
                   : level == game::GameSpeed::Fast ? "fast"
                                                    : "fastest");
}
}  // namespace

BENCHMARK(WatchABotsMatch)
    ->Arg(game::GameSpeed::Normal)
    ->Arg(game::GameSpeed::Fast)
    ->Arg(game::GameSpeed::Fastest)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
