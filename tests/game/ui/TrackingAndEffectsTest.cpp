/*
 * Exercises the components that follow a target, turn towards one and cycle through a list of
 * effects, all in world positions on the canvas. The first fixture places objects and compares
 * positions; the second builds on it with a cycler showing A, B and C for two seconds each. The
 * cycler uses the other two components itself: from its second effect on, each copy checked here
 * follows one object or looks at another. Tests move the targets and then run a frame before
 * looking, because the components react during frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "game/ui/EffectCycler.h"
#include "game/ui/LookingAtObject.h"
#include "game/ui/Tracking.h"

using engine::GameObject;
using engine::Vec2;

namespace {

class TrackingAndEffectsTest : public testing_support::UiFixture {
  protected:
    GameObject* MakeAt(const std::string& name, Vec2 worldPosition) {
        GameObject* object = GameObject::Create(name, canvas);
        object->transform().SetPosition(worldPosition);
        return object;
    }
    static void ExpectAt(const GameObject& object, Vec2 worldPosition) {
        EXPECT_NEAR(object.transform().position().x, worldPosition.x, 1e-3f);
        EXPECT_NEAR(object.transform().position().y, worldPosition.y, 1e-3f);
    }
};

TEST_F(TrackingAndEffectsTest, TrackingAndLookingFollowTheirTargetsWhilePlayIsFrozen) {
    GameObject* target = MakeAt("Target", {100.0f, 100.0f});
    GameObject* follower = MakeAt("Follower", {0.0f, 0.0f});
    GameObject* watcher = MakeAt("Watcher", {500.0f, 500.0f});
    auto* tracking = follower->AddComponent<game::Tracking>();
    watcher->AddComponent<game::LookingAtObject>()->ObjectToLookAt = target;
    Frame();
    ExpectAt(*follower, {0.0f, 0.0f});  // not tracking until switched on

    // The last argument is added to the target's position: with the target at (900, 500) the
    // follower belongs at (910, 480).
    tracking->SetTracking(target, follower, {10.0f, -20.0f});
    // Scaled time now stands still, so the movement expected below cannot depend on it.
    engine::Time::SetTimeScale(0.0f);
    target->transform().SetPosition({900.0f, 500.0f});
    Frame();
    ExpectAt(*follower, {910.0f, 480.0f});
    // From (500, 500) to (900, 500) the direction is (400, 0), an angle of 0. The next target
    // position, (500, 100), gives (0, -400) and so -90 degrees.
    EXPECT_NEAR(watcher->transform().rotation(), 0.0f, 1e-3f) << "the x axis points at the target";

    target->transform().SetPosition({500.0f, 100.0f});
    Frame();
    EXPECT_NEAR(watcher->transform().rotation(), -90.0f, 1e-3f);
}

class EffectCyclerTest : public TrackingAndEffectsTest {
  protected:
    // The cycler is activated only after its fields are set, and the frame after that lets it show
    // its first effect, so each test begins with A on display.
    void SetUp() override {
        TrackingAndEffectsTest::SetUp();
        tracked = MakeAt("Tracked", {300.0f, 400.0f});
        lookedAt = MakeAt("LookedAt", {800.0f, 400.0f});
        GameObject* object = MakeInactive("Cycler");
        object->transform().SetPosition({100.0f, 100.0f});
        cycler = object->AddComponent<game::EffectCycler>();
        cycler->listOfEffects = {engine::Template("A", {}), engine::Template("B", {}),
                                 engine::Template("C", {})};
        cycler->loopTimeLength = 2.0f;
        cycler->scale = 0.5f;
        cycler->TrackingObject = object->AddComponent<game::Tracking>();
        cycler->ObjectToBeTracked = tracked;
        cycler->ObjectToBeLookedAt = lookedAt;
        object->SetActive(true);
        Frame();
    }
    std::string Shown() const {
        return cycler->instantiatedEffect ? cycler->instantiatedEffect->name() : "none";
    }
    GameObject* tracked = nullptr;
    GameObject* lookedAt = nullptr;
    game::EffectCycler* cycler = nullptr;
};

TEST_F(EffectCyclerTest, EachEffectShowsForTheLoopTimeAndFromTheSecondOnFollowsTheTrackedObject) {
    EXPECT_EQ(Shown(), "A(Clone)");
    // The first copy stands at the cycler's own position, not at the tracked object's (300, 400).
    ExpectAt(*cycler->instantiatedEffect, {100.0f, 100.0f});
    EXPECT_EQ(cycler->instantiatedEffect->transform().localScale(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(cycler->instantiatedEffect->GetComponent<game::LookingAtObject>(), nullptr)
        << "the first effect is neither tracked nor turned";

    // The checks fall at about 1.85, 2.15, 3.85, 4.15, 5.85 and 6.15 seconds, just before and
    // after the changes at 2, 4 and 6. Altering one wait shifts all the later checks.
    RunSeconds(1.85);
    EXPECT_EQ(Shown(), "A(Clone)");
    RunSeconds(0.3);
    EXPECT_EQ(Shown(), "B(Clone)");
    EXPECT_EQ(engine::World::Instance().Find("A(Clone)"), nullptr) << "the previous copy is gone";
    ExpectAt(*cycler->instantiatedEffect, {300.0f, 400.0f});
    auto* looking = cycler->instantiatedEffect->GetComponent<game::LookingAtObject>();
    ASSERT_NE(looking, nullptr);
    EXPECT_EQ(looking->ObjectToLookAt.get(), lookedAt);

    tracked->transform().SetPosition({350.0f, 450.0f});
    Frame();
    ExpectAt(*cycler->instantiatedEffect, {350.0f, 450.0f});

    RunSeconds(1.7);
    EXPECT_EQ(Shown(), "B(Clone)");
    RunSeconds(0.3);
    EXPECT_EQ(Shown(), "C(Clone)");
    RunSeconds(1.7);
    EXPECT_EQ(Shown(), "C(Clone)");
    RunSeconds(0.3);
    // After the last of the three the list starts again, and this time A is tracked, unlike its
    // first showing.
    EXPECT_EQ(Shown(), "A(Clone)");
    ExpectAt(*cycler->instantiatedEffect, {350.0f, 450.0f});
}

TEST_F(EffectCyclerTest, TheCycleStandsStillWhilePlayIsFrozen) {
    engine::Time::SetTimeScale(0.0f);
    // Five seconds would be enough for two changes if the cycle ran on real time.
    RunSeconds(5.0);
    EXPECT_EQ(Shown(), "A(Clone)");
}

TEST_F(EffectCyclerTest, ASingleEffectIsShownAgainInsteadOfReadingPastTheList) {
    // With one entry left, moving on from index 0 has to lead back to 0.
    cycler->listOfEffects.resize(1);
    RunSeconds(2.2);
    EXPECT_EQ(Shown(), "A(Clone)");
    // The name is the same for both copies, so the component tells them apart: the very first copy
    // is made without it.
    EXPECT_NE(cycler->instantiatedEffect->GetComponent<game::LookingAtObject>(), nullptr)
        << "a new copy";
    EXPECT_EQ(cycler->effectIndex, 0);
}

}  // namespace
