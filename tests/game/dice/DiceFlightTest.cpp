/*
 * Checks the die's flight, from the seat's start marker to a drawn point in its landing rectangle,
 * along with what happens around it: the sound, the set-up on arrival at a seat and the pose kept
 * when changing parent. The flight tests throw through the controller and watch the motion
 * component's public state to learn when movement begins and ends. A second fixture tests that
 * motion component alone on a plain object, one fixed step per frame, so that steps can be counted
 * exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "DiceFixture.h"
#include "EngineFixture.h"
#include "engine/audio/HeadlessMixer.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "engine/io/SettingsStore.h"
#include "game/dice/ChangingPositionOfTheDiceWhenThrowing.h"
#include "game/dice/DiceController.h"
#include "game/dice/UniformMotionToAnotherPointByChangingPosition.h"

using engine::Vec2;

namespace dice_tests {
namespace {

// Half of the 0.02 s fixed step, so a frame holds at most one motion step and the polling below
// notices a start or stop promptly.
constexpr double kFrame = 0.01;
constexpr float kPositionTolerance = 0.01f;

class DiceFlightTest : public DiceFixture {
  protected:
    Vec2 DicePosition() const { return diceObject->transform().position(); }

    // Throws; returns where the flight started and where it ended.
    std::pair<Vec2, Vec2> Fly() {
        auto* motion =
            diceObject->GetComponent<game::UniformMotionToAnotherPointByChangingPosition>();
        controller->Emulate(false);
        // Movement does not begin within the Emulate call, so frames are run until the motion
        // reports it.
        EXPECT_TRUE(backend.RunUntil([&] { return motion->_IsMoving; }, 1.0, kFrame));
        // The poll may notice the flight after some steps are done, so the start is worked back.
        // For example, at (104, 52) after one step of (4, 2) the flight began at (100, 50).
        Vec2 start = DicePosition() - motion->_SegmentOfTheWayForOneIteration *
                                          static_cast<float>(motion->_NumberOfTheCurrentIteration);
        EXPECT_TRUE(backend.RunUntil([&] { return !motion->_IsMoving; }, 5.0, kFrame));
        Vec2 end = DicePosition();
        // The throw outlasts the flight. Waiting for its value lets the next call throw again, as
        // a request during a running throw is ignored.
        EXPECT_TRUE(RunUntilAnnounced(listener->heard.size() + 1));
        return {start, end};
    }

    static bool Inside(const SeatPanel& seat, Vec2 point) {
        return point.x >= seat.left - kPositionTolerance &&
               point.x <= seat.right + kPositionTolerance &&
               point.y >= seat.bottom - kPositionTolerance &&
               point.y <= seat.top + kPositionTolerance;
    }
};

TEST_F(DiceFlightTest, FlightsStartAtTheSeatsMarkerAndLandInsideItsRectangle) {
    for (const SeatPanel* seat : {&human, &bot}) {
        SCOPED_TRACE(seat->root->name());
        // Hiding the panel re-arms its set-up. Without this the first pass would hand the die to
        // the seat that already holds it and nothing would be configured anew.
        HidePanel(human);
        human.dicePanel->SetActive(true);
        GiveDiceTo(*seat);
        auto [firstStart, firstEnd] = Fly();
        auto [secondStart, secondEnd] = Fly();

        Vec2 marker = seat->start->transform().position();
        EXPECT_NEAR(firstStart.x, marker.x, kPositionTolerance);
        EXPECT_NEAR(firstStart.y, marker.y, kPositionTolerance);
        EXPECT_NEAR(secondStart.x, marker.x, kPositionTolerance);
        EXPECT_NEAR(secondStart.y, marker.y, kPositionTolerance);
        EXPECT_TRUE(Inside(*seat, firstEnd)) << firstEnd.x << ", " << firstEnd.y;
        EXPECT_TRUE(Inside(*seat, secondEnd)) << secondEnd.x << ", " << secondEnd.y;
        EXPECT_GT(Vec2::Distance(firstEnd, secondEnd), 0.01f) << "each flight draws its point";
    }
}

TEST_F(DiceFlightTest, FlightLastsTheWholeFixedStepsOfTheThrowingTime) {
    auto* motion = diceObject->GetComponent<game::UniformMotionToAnotherPointByChangingPosition>();
    float seconds = dice->GetTimeOfThrowing();
    // Under one fixed step the floor below would give zero steps, and the comparison would no
    // longer describe a flight.
    ASSERT_GE(seconds, engine::Time::fixedDeltaTime()) << "the authored die can fly";
    controller->Emulate(false);
    ASSERT_TRUE(backend.RunUntil([&] { return motion->_IsMoving; }, 1.0, kFrame));
    // The small addition absorbs float rounding: 0.7f / 0.02f can come out just under 35, and a
    // bare floor would then give 34. It is too small to turn a real remainder into a step, so 0.05
    // s, or 2.5 steps, still gives 2.
    EXPECT_EQ(motion->_QuantityOfTheIterationsOnThePath,
              static_cast<int>(std::floor(seconds / engine::Time::fixedDeltaTime() + 1e-4)));
}

struct SoundCase {
    std::optional<int> stored;  // under "IsSoundEnabled"
    bool plays;
};

class DiceSoundTest : public DiceFlightTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(DiceSoundTest, DiceSoundPlaysEightHundredthsOfASecondAfterTheFlightStarts) {
    // This tests whether a value is present, not whether it is non-zero, so a stored 0 is written
    // as well. Without a value the key is left unset and the default applies.
    if (GetParam().stored) {
        engine::SettingsStore::Instance().SetInt("IsSoundEnabled", *GetParam().stored);
    }
    // Drops earlier mixer events, so that events().front() below belongs to this throw.
    mixer->ClearEvents();
    auto* motion = diceObject->GetComponent<game::UniformMotionToAnotherPointByChangingPosition>();
    controller->Emulate(false);
    ASSERT_TRUE(backend.RunUntil([&] { return motion->_IsMoving; }, 1.0, kFrame));
    double flightStart = backend.now();
    RunSeconds(0.5, kFrame);

    // Being fatal, this check keeps front() from being read on an empty list when the sound should
    // have played but did not.
    ASSERT_EQ(DiceSoundsPlayed(), GetParam().plays ? 1u : 0u);
    if (GetParam().plays) {
        // The start is known to the nearest 0.01 s frame, and the sound also begins on a frame;
        // one and a half frames of tolerance cover both.
        EXPECT_NEAR(mixer->events().front().time - flightStart, 0.08, 0.015);
        EXPECT_EQ(mixer->events().front().source, "DiceSound");
    }
}

INSTANTIATE_TEST_SUITE_P(SoundSwitch, DiceSoundTest,
                         ::testing::Values(SoundCase{std::nullopt, true}, SoundCase{1, true},
                                           SoundCase{0, false}));

TEST_F(DiceFlightTest, HumanSeatGetsItsThrowButtonWhenTheDieArrivesBotSeatDoesNot) {
    // This one comes from SetUp, which has already given the die to the human seat.
    EXPECT_EQ(LogCount("Initialize"), 1u) << "configured on arriving at the human seat";
    EXPECT_TRUE(human.throwButton->activeSelf());

    HidePanel(human);
    GiveDiceTo(bot);
    EXPECT_EQ(LogCount("Initialize"), 2u);
    EXPECT_FALSE(bot.throwButton->activeSelf());
    EXPECT_EQ(flight->StartingPosition.get(), bot.start);

    // Switched off by hand, so that finding it active again proves the second arrival did it.
    human.throwButton->SetActive(false);
    human.dicePanel->SetActive(true);
    GiveDiceTo(human);
    EXPECT_EQ(LogCount("Initialize"), 3u) << "re-armed when its panel was hidden";
    EXPECT_TRUE(human.throwButton->activeSelf());
    EXPECT_EQ(flight->StartingPosition.get(), human.start);

    RunSeconds(0.2, kFrame);
    EXPECT_EQ(LogCount("Initialize"), 3u) << "configured once per arrival";
}

TEST_F(DiceFlightTest, DiePictureIsHiddenOnArrivalUntilTheDieStandsOnTheStartMarker) {
    auto* picture = diceObject->GetChild(0)->GetComponent<engine::Image>();
    // Far from both start markers, so that standing on the bot's marker later can only come from
    // the arrival.
    diceObject->transform().SetPosition({900, 100});
    HidePanel(human);
    // GiveDiceTo is avoided here because it runs 0.1 s, by which time the picture is already
    // shown.
    controller->SetDicePanel(bot.dicePanel);
    EXPECT_FALSE(picture->enabled());

    // The two checks bracket the moment of showing: still hidden after 0.04 s, visible after 0.07
    // s.
    RunSeconds(0.04, kFrame);
    EXPECT_FALSE(picture->enabled());
    RunSeconds(0.03, kFrame);
    EXPECT_TRUE(picture->enabled());
    Vec2 marker = bot.start->transform().position();
    EXPECT_NEAR(DicePosition().x, marker.x, kPositionTolerance);
    EXPECT_NEAR(DicePosition().y, marker.y, kPositionTolerance);
}

TEST_F(DiceFlightTest, EnteringAPanelKeepsTheDiesPoseRelativeToItsParent) {
    // The local values must survive the move, so the world position follows the new parent. All
    // these numbers are exact in binary, which allows exact comparison.
    diceObject->transform().SetLocalPosition({12, -7});
    diceObject->transform().SetLocalScale({0.5f, 0.5f});
    controller->SetDicePanel(bot.dicePanel);
    EXPECT_EQ(diceObject->parent(), bot.dicePanel);
    EXPECT_EQ(bot.dicePanel->GetChild(bot.dicePanel->childCount() - 1), diceObject);
    EXPECT_EQ(diceObject->transform().localPosition(), Vec2(12, -7));
    EXPECT_EQ(diceObject->transform().localScale(), Vec2(0.5f, 0.5f));
}

class DiceUniformMotionTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        mover = engine::GameObject::Create("Mover");
        mover->transform().SetPosition({10, 20});
        motion = mover->AddComponent<game::UniformMotionToAnotherPointByChangingPosition>();
        Frame();
    }
    // Each frame lasts one fixed step, so frames count steps. The limit of 1000 ends the loop for
    // a motion that does not stop, and the count then fails the caller's comparison.
    int StepsUntilStopped() {
        int steps = 0;
        while (motion->_IsMoving && steps < 1000) {
            Frame(engine::Time::kFixedDeltaTime);
            ++steps;
        }
        return steps;
    }

    engine::GameObject* mover = nullptr;
    game::UniformMotionToAnotherPointByChangingPosition* motion = nullptr;
};

TEST_F(DiceUniformMotionTest, MotionTakesTheWholeStepsOfItsTimeAndEndsOnTheTarget) {
    struct Case {
        float seconds;
        int steps;
    };
    // 0.7f is a little below 0.7; 0.05 s leaves half a step over; 0.01 s is under one step.
    for (Case c : {Case{0.5f, 25}, Case{0.7f, 35}, Case{0.05f, 2}, Case{0.01f, 1}}) {
        SCOPED_TRACE(c.seconds);
        // The target is an offset from the current position, so each case must start from the same
        // place: (10, 20) plus (100, -50) gives (110, -30).
        mover->transform().SetPosition({10, 20});
        motion->MoveWithTime({100, -50}, c.seconds);
        EXPECT_EQ(StepsUntilStopped(), c.steps);
        Vec2 end = mover->transform().position();
        EXPECT_NEAR(end.x, 110.0f, kPositionTolerance);
        EXPECT_NEAR(end.y, -30.0f, kPositionTolerance);
    }
}

TEST_F(DiceUniformMotionTest, MotionBySpeedCoversTheSpeedPerStepAndRefusesAStandstill) {
    motion->MoveWithSpeed({30, 40}, 5.0f);  // 50 units at 5 a step
    EXPECT_EQ(StepsUntilStopped(), 10);
    EXPECT_NEAR(mover->transform().position().x, 40.0f, kPositionTolerance);

    // At zero speed the target would not be reached, so the request is refused with a warning and
    // no motion starts.
    motion->MoveWithSpeed({30, 40}, 0.0f);
    EXPECT_FALSE(motion->_IsMoving);
    EXPECT_TRUE(Logged("A motion needs a positive speed", engine::LogLevel::Warning));
}

TEST_F(DiceUniformMotionTest, NewMotionReplacesTheRunningOne) {
    motion->MoveWithTime({100, 0}, 0.2f);
    Frame(engine::Time::kFixedDeltaTime);
    Frame(engine::Time::kFixedDeltaTime);
    // Read rather than computed, because the new offset counts from wherever the first motion had
    // got to. Any remainder of the first motion would show up as extra x.
    Vec2 midway = mover->transform().position();
    motion->MoveWithTime({0, 10}, 0.1f);
    StepsUntilStopped();
    EXPECT_NEAR(mover->transform().position().x, midway.x, kPositionTolerance);
    EXPECT_NEAR(mover->transform().position().y, midway.y + 10.0f, kPositionTolerance);
}

}  // namespace
}  // namespace dice_tests
