/*
 * Registers systems with the engine's world, runs frames and counts which phases ran, including
 * when a phase throws, a work flag is off, or the frame itself fails. Systems are known by name,
 * and adding one again with empty phases takes its work away. The tests finish that way because
 * their lambdas refer to local variables.
 */
#include <gtest/gtest.h>

#include <stdexcept>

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
    // Tearing the world down destroys the joiner, whose OnDestroy() adds the system at that
    // moment. The counter is cleared afterwards, so the single input counted comes from the next
    // frame.
    engine::World::Reset();
    LateJoiner::inputs = 0;
    Frame();
    EXPECT_EQ(LateJoiner::inputs, 1);
    engine::World::Instance().AddSystem("late joiner", {});  // no work left for other tests
}

class Updating : public engine::Component {
  public:
    void Update() override { ++updates; }
    int updates = 0;
};

TEST_F(WorldSystemsTest, AFailingSystemIsLoggedByNameAndTheFrameGoesOn) {
    engine::World::Phases failing;
    failing.input = [] { throw std::runtime_error("input broke"); };
    engine::World::Instance().AddSystem("failing input", std::move(failing));
    int endsOfFrame = 0;
    engine::World::Phases counting;
    counting.endOfFrame = [&] { ++endsOfFrame; };
    engine::World::Instance().AddSystem("counting", std::move(counting));
    auto* updating = engine::GameObject::Create("Updating")->AddComponent<Updating>();

    EXPECT_NO_THROW(Frame());
    EXPECT_NO_THROW(Frame());
    // Both systems are emptied before the test returns, as "counting" holds a reference to a local
    // counter.
    engine::World::Instance().AddSystem("failing input", {});
    engine::World::Instance().AddSystem("counting", {});
    EXPECT_EQ(updating->updates, 2);
    EXPECT_EQ(endsOfFrame, 2);
    EXPECT_EQ(LogCount("Exception in the input phase of 'failing input': input broke"), 2u);
}

TEST_F(WorldSystemsTest, APhaseRunsOnlyWhileItsWorkFlagIsSet) {
    bool hasInput = false;
    bool hasTweens = true;
    int inputs = 0;
    int tweens = 0;
    int endsOfFrame = 0;
    engine::World::Phases phases;
    phases.input = [&] { ++inputs; };
    phases.tweens = [&] {
        ++tweens;
        hasTweens = false;  // done: the next frames pass it over
    };
    phases.endOfFrame = [&] { ++endsOfFrame; };  // no flag: every frame
    // The flags are given by address and looked at each frame, so a change after registration
    // counts: input runs only in the third frame, tweens only in the first.
    phases.work.input = &hasInput;
    phases.work.tweens = &hasTweens;
    engine::World::Instance().AddSystem("flagged", std::move(phases));

    Frame();
    Frame();
    hasInput = true;
    Frame();
    engine::World::Instance().AddSystem("flagged", {});
    EXPECT_EQ(inputs, 1);
    EXPECT_EQ(tweens, 1);
    EXPECT_EQ(endsOfFrame, 3);
}

TEST_F(WorldSystemsTest, AFrameThatFailsOutsideEveryGuardIsLoggedAndTheNextOneRuns) {
    auto* updating = engine::GameObject::Create("Updating")->AddComponent<Updating>();
    // The request itself does not fail; the error comes up inside the frame that tries to carry it
    // out.
    engine::SceneManager::Get().RequestLoad(99, engine::LoadSceneMode::Additive);
    EXPECT_NO_THROW(Frame());
    EXPECT_TRUE(Logged("Exception in frame 1:", engine::LogLevel::Error));
    Frame();
    // At least 1, as the failed frame may or may not have reached Update().
    EXPECT_GE(updating->updates, 1);
}

}  // namespace
