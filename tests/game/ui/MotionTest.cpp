/*
 * Tests a motion that carries an element to a new place in equal fixed steps, and a path that
 * strings such motions together and repeats them. The tests start a motion with a displacement and
 * either a speed or a duration, run a counted number of fixed steps and compare the position, the
 * moving flag and the finish action. A fixed step lasts 0.02 seconds, so one second is 50 steps.
 * The path tests add starting, stopping and freezing on top of the same counting.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "game/ui/MovingByPredefinedPath.h"
#include "game/ui/UniformMotionToAnotherPoint.h"

using engine::GameObject;
using engine::Vec2;
using game::MovingByPredefinedPath;
using game::UniformMotionToAnotherPoint;

namespace {

// A start away from the origin shows that displacements are added to the current position and not
// taken as destinations.
constexpr Vec2 kStart{20.0f, 30.0f};

class MotionTest : public testing_support::UiFixture {
  protected:
    UniformMotionToAnotherPoint* MakeMotion(const std::string& name = "Moved") {
        GameObject* element = GameObject::Create(name, canvas);
        element->transform().SetAnchoredPosition(kStart);
        return element->AddComponent<UniformMotionToAnotherPoint>();
    }
    // Fixed steps until the motion ends; -1 if it is still moving after `limit` steps.
    int StepsUntilArrival(const UniformMotionToAnotherPoint& motion, int limit = 1000) {
        // Counting starts at 1 because the flag is read after each step, so a motion that ends on
        // its first step returns 1.
        for (int steps = 1; steps <= limit; ++steps) {
            Steps(1);
            if (!motion.IsMovingNow) {
                return steps;
            }
        }
        return -1;
    }
    static Vec2 Position(const engine::Component& component) {
        return component.transform().anchoredPosition();
    }
};

TEST_F(MotionTest, AMotionOfTwoSecondsTakesHundredEqualStepsAndEndsExactlyAtTheDestination) {
    auto* motion = MakeMotion();
    int finished = 0;
    // 100 units at speed 50 take 2 seconds, which is 100 steps of 1 unit each.
    motion->StartMovingWithNewDisplacementAndSpeed({100.0f, 0.0f}, 50.0f, [&] { ++finished; });
    EXPECT_EQ(motion->QuantityOfIterations, 100);
    EXPECT_NEAR(motion->DisplacementOfOneIteration.x, 1.0f, 1e-6f);

    Steps(99);
    EXPECT_TRUE(motion->IsMovingNow);
    EXPECT_NEAR(Position(*motion).x, kStart.x + 99.0f, 1e-3f);
    EXPECT_EQ(finished, 0);

    Steps(1);
    EXPECT_FALSE(motion->IsMovingNow);
    // Compared exactly, while the position after 99 steps is allowed a small error: added steps
    // may gather rounding, but the last one has to land on the destination itself.
    EXPECT_EQ(Position(*motion), (kStart + Vec2{100.0f, 0.0f}));
    EXPECT_EQ(finished, 1);
    // Further steps must neither move the element nor run the action again.
    Steps(5);
    EXPECT_EQ(Position(*motion), (kStart + Vec2{100.0f, 0.0f}));
    EXPECT_EQ(finished, 1);
}

TEST_F(MotionTest, EveryDurationEndsExactlyAtTheDestinationAfterItsWholeSteps) {
    struct Case {
        float seconds;
        int steps;
    };
    const Vec2 displacement{10.0f, -7.5f};
    // At 0.02 seconds a step, 0.05 seconds are 2.5 steps and end after 2, while 0.06 take 3.
    // Durations under one step, zero or negative still take one step, so arrival always happens on
    // a step and not inside the start call.
    for (Case c : {Case{0.05f, 2}, Case{0.06f, 3}, Case{0.01f, 1}, Case{0.0f, 1}, Case{-1.0f, 1}}) {
        SCOPED_TRACE(c.seconds);
        auto* motion = MakeMotion();
        // A null action is allowed, and the motion then simply ends.
        motion->StartMovingWithNewDisplacementAndTime(displacement, c.seconds, nullptr);
        EXPECT_EQ(StepsUntilArrival(*motion), c.steps);
        EXPECT_EQ(Position(*motion), kStart + displacement);
    }
}

TEST_F(MotionTest, ANewStartReplacesTheMotionAndItsActionAndAnActionMayStartTheNext) {
    auto* motion = MakeMotion();
    std::vector<std::string> finished;
    motion->StartMovingWithNewDisplacementAndTime({100.0f, 0.0f}, 1.0f,
                                                  [&] { finished.push_back("first"); });
    // Half of the 50 steps, so the first motion is cut short after about 50 units. Its action must
    // never run.
    Steps(25);
    Vec2 halfway = Position(*motion);
    // The new displacement counts from where the element is now, not from the destination that was
    // given up.
    motion->StartMovingWithNewDisplacementAndTime({0.0f, 10.0f}, 0.1f, [&] {
        finished.push_back("second");
        // Starting from inside the finish action replaces that action while it is still running.
        // The component must therefore not clear the moving flag or the new action after the call
        // returns.
        motion->StartMovingWithNewDisplacementAndTime({0.0f, -10.0f}, 0.1f,
                                                      [&] { finished.push_back("third"); });
    });
    EXPECT_EQ(motion->Destination, (halfway + Vec2{0.0f, 10.0f}));
    Steps(5);
    EXPECT_EQ(finished, std::vector<std::string>{"second"});
    EXPECT_TRUE(motion->IsMovingNow) << "the action started the next motion at once";
    // 0.1 seconds are 5 steps for each of the two motions. The third undoes the second's 10 units,
    // which brings the element back to the halfway point.
    Steps(5);
    EXPECT_EQ(finished, (std::vector<std::string>{"second", "third"}));
    EXPECT_EQ(Position(*motion), halfway);
}

TEST_F(MotionTest, ASpeedThatIsNotPositiveEndsAtTheDestinationOnTheFirstStep) {
    auto* motion = MakeMotion();
    int finished = 0;
    // The distance is 50, and no duration can be worked out from a speed of 0. The motion warns
    // and jumps to the destination on the next step, still running its action.
    motion->StartMovingWithNewDisplacementAndSpeed({30.0f, 40.0f}, 0.0f, [&] { ++finished; });
    EXPECT_TRUE(Logged("positive speed", engine::LogLevel::Warning));
    EXPECT_EQ(StepsUntilArrival(*motion), 1);
    EXPECT_EQ(Position(*motion), (kStart + Vec2{30.0f, 40.0f}));
    EXPECT_EQ(finished, 1);
}

class PathTest : public MotionTest {
  protected:
    // Segments of one second each at speed 100: 50 fixed steps.
    MovingByPredefinedPath* MakePath(std::vector<Vec2> offsets, bool startsOnItsOwn = true) {
        // The path, its speed and its trigger are all set before the element is activated, because
        // the path decides on coming up whether to start by itself, according to whether the
        // trigger is active.
        GameObject* element = MakeInactive("PathElement");
        element->transform().SetAnchoredPosition(kStart);
        element->AddComponent<UniformMotionToAnotherPoint>();
        auto* path = element->AddComponent<MovingByPredefinedPath>();
        path->Displacement = std::move(offsets);
        path->SpeedOfMoving = 100.0f;
        GameObject* trigger = GameObject::Create("Trigger", canvas);
        trigger->SetActive(startsOnItsOwn);
        path->ObjectWhichDeterminesIfShouldStartMovingOnStart = trigger;
        element->SetActive(true);
        return path;
    }
};

TEST_F(PathTest, APathThereAndBackRepeatsForever) {
    auto* path = MakePath({{100.0f, 0.0f}, {-100.0f, 0.0f}});
    Steps(50);
    EXPECT_EQ(Position(*path), (kStart + Vec2{100.0f, 0.0f}));
    Steps(50);
    EXPECT_EQ(Position(*path), kStart);
    // The third block of 50 steps repeats the first segment, which shows that the path goes back
    // to its first entry after its last.
    Steps(50);
    EXPECT_EQ(Position(*path), (kStart + Vec2{100.0f, 0.0f}));
    EXPECT_TRUE(path->IsMovingNow());
}

TEST_F(PathTest, StoppingInTheMiddleOfASegmentPutsTheElementBackAndTheNextStartBeginsAnew) {
    auto* path = MakePath({{100.0f, 0.0f}, {-100.0f, 0.0f}});
    // 50 steps finish the first segment and 25 more cover half of the way back, leaving the
    // element 50 units from its start.
    Steps(75);
    ASSERT_NEAR(Position(*path).x, kStart.x + 50.0f, 1e-3f);

    path->SetIsMovingNow(false);
    EXPECT_FALSE(path->IsMovingNow());
    EXPECT_EQ(Position(*path), kStart);
    // The index was 1 in the second segment. Without the reset the next start would begin with the
    // way back.
    EXPECT_EQ(path->IndexOfCurrentPartOfThePath, 0);
    // If the stopped motion were to finish after all, its action would start the next segment and
    // the element would leave its place.
    Steps(20);
    EXPECT_EQ(Position(*path), kStart) << "the stopped motion's action did not run";

    path->SetIsMovingNow(true);
    Steps(50);
    EXPECT_EQ(Position(*path), (kStart + Vec2{100.0f, 0.0f})) << "the first segment again";
}

TEST_F(PathTest, APathWaitsForItsStartWhenTheTriggerIsInactive) {
    auto* path = MakePath({{100.0f, 0.0f}}, false);
    Steps(10);
    EXPECT_FALSE(path->IsMovingNow());
    path->SetIsMovingNow(true);
    // The repeated start must not put a second motion on top of the first: 50 steps still cover
    // exactly one segment of 100 units.
    path->SetIsMovingNow(true);
    Steps(50);
    EXPECT_EQ(Position(*path), (kStart + Vec2{100.0f, 0.0f})) << "a second start changed nothing";
}

TEST_F(PathTest, AnEmptyPathNeverMovesAndReportsNothing) {
    auto* path = MakePath({});
    // Neither coming up with an active trigger nor an explicit start may set an empty path moving,
    // and no message is logged for it.
    path->SetIsMovingNow(true);
    Steps(20);
    EXPECT_FALSE(path->IsMovingNow());
    EXPECT_EQ(Position(*path), kStart);
    EXPECT_TRUE(LogEntries().empty());
}

TEST_F(PathTest, MotionsAndPathsStandStillWhilePlayIsFrozen) {
    auto* path = MakePath({{100.0f, 0.0f}, {-100.0f, 0.0f}});
    auto* motion = MakeMotion("Alone");
    motion->StartMovingWithNewDisplacementAndTime({0.0f, 50.0f}, 1.0f, nullptr);
    // Ten steps put both in mid-motion, the path 20 units along and the single motion 10, so that
    // any movement during the freeze would show.
    Steps(10);
    Vec2 pathAt = Position(*path);
    Vec2 motionAt = Position(*motion);
    // Motions follow game time, so fixed steps taken at a time scale of 0 must not advance them.
    engine::Time::SetTimeScale(0.0f);
    Steps(30);
    EXPECT_EQ(Position(*path), pathAt);
    EXPECT_EQ(Position(*motion), motionAt);
    engine::Time::SetTimeScale(1.0f);
    // A single step after the freeze is enough to move the path again, so it goes on without a new
    // start.
    Steps(1);
    EXPECT_GT(Position(*path).x, pathAt.x);
}

}  // namespace
