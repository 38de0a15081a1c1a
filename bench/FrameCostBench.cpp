#include <benchmark/benchmark.h>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl/FontMeasurer.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {
class Busy : public engine::Component {
  public:
    void Update() override { benchmark::DoNotOptimize(++ticks); }
    long ticks = 0;
};

class Idle : public engine::Component {};

// One frame with 20 components that have per-frame work among `idle` objects that have none.
void FrameCost(benchmark::State& state) {
    engine::World::Reset();
    engine::Logger::Instance().SetStderrEnabled(false);
    auto idleCount = state.range(0);
    for (long i = 0; i < idleCount; ++i) {
        engine::GameObject::Create("idle")->AddComponent<Idle>();
    }
    for (int i = 0; i < 20; ++i) {
        engine::GameObject::Create("busy")->AddComponent<Busy>();
    }
    engine::HeadlessBackend backend;
    backend.Frame();
    for (auto _ : state) {
        backend.Frame();
    }
    state.SetLabel(std::to_string(idleCount) + " idle objects");
    engine::World::Reset();
}
}  // namespace

BENCHMARK(FrameCost)->Arg(1000)->Arg(10000);

// The benchmarks measure text with the interface fonts, as the program does.
[[maybe_unused]] const bool kRealFonts = [] {
    engine::TextMeasurer::Use(&engine::FontMeasurer::Instance());
    return true;
}();

BENCHMARK_MAIN();
