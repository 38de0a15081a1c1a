#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

// A chain of `depth` objects, each turned, scaled and moved a little under the one above.
std::vector<engine::GameObject*> MakeChain(long depth) {
    std::vector<engine::GameObject*> chain;
    engine::GameObject* parent = nullptr;
    for (long level = 0; level < depth; ++level) {
        parent = engine::GameObject::Create("Level", parent);
        parent->transform().SetAnchoredPosition({3.0f, 1.0f});
        parent->transform().SetLocalRotation(2.0f);
        parent->transform().SetLocalScale({1.01f, 0.99f});
        chain.push_back(parent);
    }
    return chain;
}

// The die's case: the deepest object moves in world space and is read each step while the chain
// above it stands still, so a step should cost the same at any depth.
void MoveTheDeepestObject(benchmark::State& state) {
    engine::World::Reset();
    engine::Logger::Instance().SetStderrEnabled(false);
    std::vector<engine::GameObject*> chain = MakeChain(state.range(0));
    engine::RectTransform& moving = chain.back()->transform();
    for (auto _ : state) {
        moving.Translate({0.5f, -0.25f});
        benchmark::DoNotOptimize(moving.position());
    }
    state.SetLabel("under " + std::to_string(state.range(0) - 1) + " objects");
    engine::World::Reset();
}

// The top of the chain moves and the deepest object is read: the change reaches every level.
void MoveTheTopAndReadTheDeepest(benchmark::State& state) {
    engine::World::Reset();
    engine::Logger::Instance().SetStderrEnabled(false);
    std::vector<engine::GameObject*> chain = MakeChain(state.range(0));
    engine::RectTransform& top = chain.front()->transform();
    const engine::RectTransform& deepest = chain.back()->transform();
    for (auto _ : state) {
        top.Translate({0.5f, -0.25f});
        benchmark::DoNotOptimize(deepest.position());
    }
    state.SetLabel(std::to_string(state.range(0)) + " levels");
    engine::World::Reset();
}
}  // namespace

BENCHMARK(MoveTheDeepestObject)->Arg(2)->Arg(12);
BENCHMARK(MoveTheTopAndReadTheDeepest)->Arg(2)->Arg(12);
