/*
 * Follows whole throws over time: a 0.1 s delay, the tumbling pictures, the drawn face's sequence,
 * a freeze in real time, then the announcement. ThrowRecording samples the die once per frame and
 * keeps the changes, which are compared with a computed timetable. Other tests cover what a throw
 * switches off, requests made while one is running, empty picture lists and a change of panel in
 * mid-throw. Most use UsePictures so that the durations can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "DiceFixture.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Input.h"
#include "engine/core/Time.h"
#include "game/dice/DiceController.h"
#include "game/scenes/Pause.h"

using engine::Time;

namespace dice_tests {
namespace {

// Frames and picture times exact in binary, so that only the frames waits end on blur a time: a
// wait ends on the first frame at or after its time, a 0 s wait on the next frame.
constexpr double kThrowFrame = 1.0 / 64;
// Exactly eight frames of 1/64 s, so picture changes do not drift against the frames.
constexpr float kPictureSeconds = 0.125f;
constexpr double kTolerance = 2 * kThrowFrame;

// What the die showed, frame by frame: every change of picture and of time scale.
class ThrowRecording {
  public:
    struct Change {
        std::string what;
        double secondsAfterThrow;
    };

    explicit ThrowRecording(double throwTime) : throwTime(throwTime) {}

    // Must be called once per frame, as a change that comes and goes between samples is lost. If
    // picture and scale change in the same frame, the picture is listed first.
    void Sample(const std::string& picture) {
        double now = Time::realtimeSinceStartup() - throwTime;
        if (picture != lastPicture_) {
            changes.push_back({picture, now});
            lastPicture_ = picture;
        }
        if (Time::timeScale() != lastScale_) {
            lastScale_ = Time::timeScale();
            // The cast cuts off fractions, which suits the scales 0 and 1 used here; a scale of
            // 0.5 would be listed as 0.
            changes.push_back({"time scale " + std::to_string(static_cast<int>(lastScale_)), now});
        }
    }

    double throwTime;
    std::vector<Change> changes;

  private:
    std::string lastPicture_;
    // Starts at normal speed, so the first scale entry is the freeze itself.
    float lastScale_ = 1.0f;
};

class DiceThrowTest : public DiceFixture {
  protected:
    // Throws and follows the die frame by frame until the value is announced.
    ThrowRecording ThrowAndRecord() {
        ThrowRecording recording(backend.now());
        // Taken before the throw, so the list opens with the old picture at time 0.
        recording.Sample(ShownPicture());
        controller->Emulate(false);
        // The loop needs an empty listener, so this helper serves one throw per test. The 10 s
        // limit is a point on the backend's clock, not a span from the throw.
        while (listener->heard.empty() && backend.now() < 10.0) {
            Frame(kThrowFrame);
            recording.Sample(ShownPicture());
        }
        return recording;
    }

    void ExpectChanges(const std::vector<ThrowRecording::Change>& actual,
                       const std::vector<ThrowRecording::Change>& expected) {
        // The fatal check protects the indexing below, but it leaves just this helper; the calling
        // test goes on.
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(actual[i].what, expected[i].what) << "change " << i;
            EXPECT_NEAR(actual[i].secondsAfterThrow, expected[i].secondsAfterThrow, kTolerance)
                << expected[i].what;
        }
    }
};

struct FreezeCase {
    bool shouldPauseWorkNow;
    double freezeSeconds;
};

class DiceFreezeTest : public DiceThrowTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(DiceFreezeTest, ThrowShowsItsPicturesFreezesInRealTimeThenAnnouncesTheValue) {
    game::Pause::ShouldPauseWorkNow = GetParam().shouldPauseWorkNow;
    UsePictures(3, 2, kPictureSeconds);
    // Read before the throw: UsePictures replaces the lists but not the picture being shown.
    std::string initialPicture = ShownPicture();

    ThrowRecording recording = ThrowAndRecord();

    ASSERT_EQ(listener->heard.size(), 1u);
    int32_t value = listener->heard[0].value;
    ASSERT_GE(value, 1);
    ASSERT_LE(value, 6);
    double freeze = GetParam().freezeSeconds;
    // The k-th picture of the throw comes k pictures after the 0.1 s delay.
    auto picture = [](int k) { return 0.1 + k * kPictureSeconds; };
    // With 0.125 s pictures, tumble 1 is due at 0.1 s, the face at 0.6 s and the freeze at 0.725
    // s, when the face has had its full time. A 1.5 s freeze then ends at 2.225 s. With no freeze
    // both scale entries are due at 0.725 s, yet both must appear: even a 0 s wait lasts until the
    // next frame, so the zero scale is still sampled.
    std::vector<ThrowRecording::Change> expected = {
        {initialPicture, 0.0},        {"tumble 1", picture(0)},
        {"tumble 2", picture(1)},     {"tumble 3", picture(2)},
        {"settle 1", picture(3)},     {"face " + std::to_string(value), picture(4)},
        {"time scale 0", picture(5)}, {"time scale 1", picture(5) + freeze},
    };
    ExpectChanges(recording.changes, expected);
    EXPECT_NEAR(listener->heard[0].realTime - recording.throwTime, picture(5) + freeze, kTolerance);
    EXPECT_EQ(listener->heard[0].timeScale, 1.0f) << "announced after the freeze";
    EXPECT_FALSE(dice->IsThrowedNow());
    EXPECT_FALSE(dice->ShouldPauseAfterThrowing);
}

INSTANTIATE_TEST_SUITE_P(PauseSwitch, DiceFreezeTest,
                         ::testing::Values(FreezeCase{true, 1.5}, FreezeCase{false, 0.0}));

TEST_F(DiceThrowTest, ThrowHidesTheThrowControlsAndButtonsAtOnce) {
    // Switches the control and background button on first, so that finding them off later is the
    // throw's doing.
    controller->Toggle(true);
    ASSERT_TRUE(human.throwButton->activeSelf()) << "shown when the die reached the human seat";
    ASSERT_TRUE(human.throwControl->activeSelf());

    // No frame is run before the checks, so the hiding has to happen inside this call.
    controller->Emulate(false);

    EXPECT_TRUE(dice->IsThrowedNow());
    EXPECT_FALSE(human.throwButton->activeSelf());
    EXPECT_FALSE(human.throwControl->activeSelf());
    EXPECT_FALSE(background->GetComponent<engine::Button>()->interactable());
}

TEST_F(DiceThrowTest, ToggleSwitchesTheThrowControlAndTheBackgroundButton) {
    auto* button = background->GetComponent<engine::Button>();
    // Covers switching in both directions, whatever state the controls start in.
    for (bool status : {false, true, false}) {
        controller->Toggle(status);
        EXPECT_EQ(human.throwControl->activeSelf(), status);
        EXPECT_EQ(button->interactable(), status);
    }
}

TEST_F(DiceThrowTest, ThrowDropsRunTimeListenersOfTheBackgroundButtonAndKeepsAuthoredOnes) {
    auto& onClick = background->GetComponent<engine::Button>()->onClick;
    int authored = 0, runtime = 0;
    onClick.AddAuthoredListener([&] { ++authored; });
    onClick.AddListener([&] { ++runtime; });

    controller->Emulate(false);
    onClick.Invoke();

    EXPECT_EQ(authored, 1);
    EXPECT_EQ(runtime, 0);
}

TEST_F(DiceThrowTest, SecondRequestDuringAThrowIsIgnored) {
    UsePictures(2, 1, kPictureSeconds);
    int first = 0, second = 0;
    dice->ThrowDice([&](int32_t) { ++first; });
    // At 0.3 s the second tumbling picture is showing. This throw ends at 0.1 + 3 * 0.125 + 1.5 =
    // 1.975 s, so the later 3 s run well past it.
    RunSeconds(0.3, kThrowFrame);
    dice->ThrowDice([&](int32_t) { ++second; });
    controller->Emulate(true);
    RunSeconds(3.0, kThrowFrame);

    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "the second callback is dropped";
    // The first throw was started on the die itself and reports to its callback, so anything heard
    // here would come from the controller's request.
    EXPECT_TRUE(listener->heard.empty()) << "nor does a racing throw announce anything";
}

TEST_F(DiceThrowTest, DoubleTapOnTheThrowButtonThrowsOnce) {
    UsePictures(2, 1, kPictureSeconds);
    ASSERT_TRUE(human.throwButton->activeInHierarchy());
    // Two taps with no frame between them, then a third once the throw is running, cover both ways
    // a repeated tap can arrive.
    engine::Input::TapObject(*human.throwButton);
    engine::Input::TapObject(*human.throwButton);
    Frame(kThrowFrame);
    ASSERT_TRUE(dice->IsThrowedNow()) << "the tap throws the scene's die";
    engine::Input::TapObject(*human.throwButton);

    ASSERT_TRUE(RunUntilAnnounced(1));
    // Longer than a full 1.975 s throw, so a second one would have been heard by now.
    RunSeconds(3.0, kThrowFrame);
    EXPECT_EQ(listener->heard.size(), 1u);
}

TEST_F(DiceThrowTest, BotThrowAndHumanThrowAreTheSame) {
    UsePictures(2, 1, kPictureSeconds);
    for (bool isBotTurn : {true, false}) {
        double start = backend.now();
        controller->Emulate(isBotTurn);
        ASSERT_TRUE(RunUntilAnnounced(listener->heard.size() + 1)) << isBotTurn;
        // Three pictures of 0.125 s give 1.975 s for either kind of turn.
        EXPECT_NEAR(listener->heard.back().realTime - start, 0.1 + 3 * kPictureSeconds + 1.5,
                    kTolerance)
            << isBotTurn;
    }
}

struct EmptyListCase {
    size_t tumbling;
    size_t faceSequence;
};

class DiceEmptyPicturesTest : public DiceThrowTest,
                              public ::testing::WithParamInterface<EmptyListCase> {};

TEST_P(DiceEmptyPicturesTest, ValueIsStillDrawnAndAnnouncedAfterTheFreeze) {
    UsePictures(GetParam().tumbling, GetParam().faceSequence, kPictureSeconds);
    double start = backend.now();
    controller->Emulate(false);

    ASSERT_TRUE(RunUntilAnnounced(1));
    EXPECT_GE(listener->heard[0].value, 1);
    EXPECT_LE(listener->heard[0].value, 6);
    // An empty list takes no time at all: 0 and 2 pictures end at 1.85 s, 3 and 0 at 1.975 s, and
    // none at 1.6 s, which is the delay plus the freeze.
    double pictures = static_cast<double>(GetParam().tumbling + GetParam().faceSequence);
    EXPECT_NEAR(listener->heard[0].realTime - start, 0.1 + pictures * kPictureSeconds + 1.5,
                kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Lists, DiceEmptyPicturesTest,
                         ::testing::Values(EmptyListCase{0, 2}, EmptyListCase{3, 0},
                                           EmptyListCase{0, 0}));

// At a change of turn the die's panel is hidden and it moves into the next seat's panel, which
// stops its routines; a throw caught by that must still end, once.
TEST_F(DiceThrowTest, ThrowInterruptedByAChangeOfPanelStillEndsOnce) {
    // At 0.25 s the second tumbling picture is up; at 1.0 s the pictures, over at 0.725 s, have
    // given way to the freeze, which would last until 2.225 s.
    for (double interruptAt : {0.25, 1.0}) {  // tumbling; frozen
        SCOPED_TRACE(interruptAt);
        UsePictures(3, 2, kPictureSeconds);
        size_t before = listener->heard.size();
        controller->Emulate(false);
        RunSeconds(interruptAt, kThrowFrame);

        HidePanel(human);
        controller->SetDicePanel(bot.dicePanel);
        // Checked before another frame runs, so the move itself has to restore the scale.
        EXPECT_EQ(Time::timeScale(), 1.0f) << "a freeze cut short is lifted";

        ASSERT_TRUE(RunUntilAnnounced(before + 1));
        // Long enough for a full throw, so a leftover routine ending it a second time would add to
        // the count.
        RunSeconds(3.0, kThrowFrame);
        EXPECT_EQ(listener->heard.size(), before + 1);
        EXPECT_FALSE(dice->IsThrowedNow());
        EXPECT_EQ(Time::timeScale(), 1.0f);
        // Returns the die to the human seat, because the next pass hides that panel to interrupt
        // its throw.
        human.dicePanel->SetActive(true);
        controller->SetDicePanel(human.dicePanel);
    }
}

TEST_F(DiceThrowTest, ControllerShowsOnlyTheFirstOfTheDiesSixChildren) {
    ASSERT_EQ(controller->diceSprites.size(), 6u);
    for (size_t i = 0; i < controller->diceSprites.size(); ++i) {
        EXPECT_EQ(controller->diceSprites[i]->activeSelf(), i == 0) << i;
        // The list must follow child order, so that index 0 is the child whose image shows the
        // throws.
        EXPECT_EQ(controller->diceSprites[i].get(), diceObject->GetChild(i));
    }
}

}  // namespace
}  // namespace dice_tests
