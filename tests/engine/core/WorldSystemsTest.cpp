#include <gtest/gtest.h>

#include "EngineFixture.h"

namespace {

class WorldSystemsTest : public testing_support::EngineFixture {};

// Adds a system when it is destroyed, as a component does that first touches a system then.
class LateJoiner : public engine::Component {
  public:
    static inline int inputs = 0;
    void OnDestroy() override {
        engine::World::Phases phases;
        phases.input = [] { ++inputs; };
        engine::World::Instance().AddSystem("late joiner", std::move(phases));
    }
};

TEST_F(WorldSystemsTest, ASystemAddedWhileTheWorldIsTornDownStaysForTheNextWorld) {
    engine::GameObject::Create("Joiner")->AddComponent<LateJoiner>();
    engine::World::Reset();
    LateJoiner::inputs = 0;
    Frame();
    EXPECT_EQ(LateJoiner::inputs, 1);
    engine::World::Instance().AddSystem("late joiner", {});  // no work left for other tests
}

}  // namespace
