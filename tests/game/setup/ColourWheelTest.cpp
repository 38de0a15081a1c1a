/*
 * These tests spin a colour wheel by invoking the click event of Play, run 0.02 s frames until the
 * rotation reports that it has ended, and then check the resting angle, the lit highlight, the
 * sounds played and the later swap of the two views. A colour is selected before Play is pressed,
 * because the selection decides how far the wheel turns. The fixture wires the scene while waking
 * is deferred and counts sounds through a headless mixer. The last two tests skip the button and
 * start the rotation component directly, to reach its end conditions and its rejection of an
 * unknown axis.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "GameFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessMixer.h"
#include "engine/canvas/Button.h"
#include "game/setup/PlayButton.h"
#include "game/setup/RotatingWheel.h"

using engine::GameObject;

namespace {

// fmod keeps the sign of its first argument, so a wheel that turned backwards leaves a negative
// rest that has to be lifted by one turn: -310 becomes 50, while 410 becomes 50 without the
// correction.
float Mod360(float degrees) {
    float rest = std::fmod(degrees, 360.0f);
    return rest < 0.0f ? rest + 360.0f : rest;
}

class ColourWheelTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        engine::World& world = engine::World::Instance();
        // Waking is held back until EndDeferredWake at the end of SetUp, so the components below
        // have their public fields assigned before they wake.
        world.BeginDeferredWake();
        wheelView = GameObject::Create("WheelView");
        boardView = GameObject::Create("BoardView");
        boardView->SetActive(false);
        GameObject* play = GameObject::Create("Play", wheelView);
        button = play->AddComponent<engine::Button>();
        auto* swap = play->AddComponent<game::PlayButton>();
        swap->ObjectsWhichShouldBeHidden = {wheelView};
        swap->ObjectsWhichShouldBeShowed = {boardView};
        GameObject* wheelObject = GameObject::Create("Wheel", wheelView);
        rotation = wheelObject->AddComponent<game::UniformlyAcceleratedRotation>();
        wheel = wheelObject->AddComponent<game::RotatingWheel>();
        wheel->PlayButton = play;
        // Each pair holds the address of a wheel field and the name for its object, and the loop
        // writes the new object through that address. The names must match those in
        // ShownHighlights, and the objects start inactive so that no highlight counts as shown
        // before a spin.
        for (auto [field, name] :
             {std::pair{&wheel->HighlightingOfRedPlayer, "RedHighlight"},
              std::pair{&wheel->HighlightingOfGreenPlayer, "GreenHighlight"},
              std::pair{&wheel->HighlightingOfBluePlayer, "BlueHighlight"},
              std::pair{&wheel->HighlightingOfYellowPlayer, "YellowHighlight"}}) {
            GameObject* highlight = GameObject::Create(name, wheelView);
            highlight->SetActive(false);
            *field = highlight;
        }
        GameObject* sound = GameObject::Create("WheelSound", wheelView);
        source = sound->AddComponent<engine::AudioSource>();
        source->clip = engine::AudioClip::Load("wheel_spin");
        auto* player = sound->AddComponent<game::PlayingSound>();
        player->SoundToBePlayed = source;
        wheel->PlayingWheelSound = player;
        world.EndDeferredWake(wheelView->scene()->roots());
    }

    // Presses Play and counts fixed steps (one per 0.02 s frame) until the spin ends.
    int SpinSteps() {
        // If the click starts no rotation the loop below is skipped and the result is 0. The cap
        // of 1000 steps keeps a spin that does not end from hanging the test; the step count then
        // fails the comparison instead.
        button->onClick.Invoke();
        int steps = 0;
        while (rotation->IsRotatedNow && steps < 1000) {
            Frame(0.02);
            ++steps;
        }
        return steps;
    }
    // The four highlights exist from SetUp on, so a count of 1 relies on Find passing over
    // inactive objects. Each comparison adds 0 or 1.
    int ShownHighlights() const {
        int shown = 0;
        for (const char* name :
             {"RedHighlight", "GreenHighlight", "BlueHighlight", "YellowHighlight"}) {
            shown += engine::World::Instance().Find(name) != nullptr;
        }
        return shown;
    }

    GameObject* wheelView = nullptr;
    GameObject* boardView = nullptr;
    engine::Button* button = nullptr;
    game::UniformlyAcceleratedRotation* rotation = nullptr;
    game::RotatingWheel* wheel = nullptr;
    engine::AudioSource* source = nullptr;
    // This initialiser runs when the fixture is constructed, before SetUp creates the audio
    // source, so the source plays into this mixer.
    engine::HeadlessMixer* mixer = &engine::HeadlessMixer::InstallNew();
    int soundsPlayed() const {
        return static_cast<int>(mixer->Count(engine::MixerEvent::Kind::Play, "wheel_spin"));
    }
};

// The lambdas capture nothing and therefore convert to the plain function pointer. steps counts
// frames of 0.02 s, so 140 is a spin of 2.8 s, and restDegrees lies between 0 and 360 to match
// Mod360.
struct ColourCase {
    void (*select)(game::RotatingWheel&);
    const char* highlight;
    int steps;
    float restDegrees;
};

class ColourWheelRestTest : public ColourWheelTest,
                            public ::testing::WithParamInterface<ColourCase> {};

TEST_P(ColourWheelRestTest, EachColourRestsAtItsOwnAngleAndLightsItsHighlight) {
    const ColourCase& c = GetParam();
    c.select(*wheel);
    Frame(0.02);
    EXPECT_EQ(rotation->transform().localRotation(), 0.0f) << "arming does not move the wheel";
    EXPECT_EQ(SpinSteps(), c.steps);
    // The angle is folded into one turn first, since the wheel may have gone round several times
    // or backwards.
    EXPECT_NEAR(Mod360(rotation->transform().localRotation()), c.restDegrees, 0.05f);
    EXPECT_NE(engine::Find(c.highlight), nullptr);
    EXPECT_EQ(ShownHighlights(), 1);
    EXPECT_EQ(soundsPlayed(), 1);
}

// The four rests fall into different quarters of the circle: 50, 107, 223.75 and 276.93 degrees.
// Green needs one step more than the others.
INSTANTIATE_TEST_SUITE_P(
    Colours, ColourWheelRestTest,
    ::testing::Values(
        ColourCase{[](game::RotatingWheel& w) { w.SelectRed(); }, "RedHighlight", 140, 50.0f},
        ColourCase{[](game::RotatingWheel& w) { w.SelectGreen(); }, "GreenHighlight", 141, 276.93f},
        ColourCase{[](game::RotatingWheel& w) { w.SelectBlue(); }, "BlueHighlight", 140, 107.0f},
        ColourCase{[](game::RotatingWheel& w) { w.SelectYellow(); }, "YellowHighlight", 140,
                   223.75f}));

TEST_F(ColourWheelTest, TheViewsSwapOneAndAHalfSecondsAfterTheRest) {
    wheel->SelectRed();
    SpinSteps();
    // 1.4 s and then 1.6 s after the rest bracket the delay of 1.5 s, so the test does not depend
    // on the exact frame of the swap.
    RunSeconds(1.4, 0.02);
    EXPECT_TRUE(wheelView->activeSelf());
    RunSeconds(0.2, 0.02);
    EXPECT_FALSE(wheelView->activeSelf());
    EXPECT_TRUE(boardView->activeSelf());
}

TEST_F(ColourWheelTest, FrozenTimeHoldsTheSpin) {
    wheel->SelectBlue();
    button->onClick.Invoke();
    RunSeconds(0.5, 0.02);
    float turned = rotation->transform().localRotation();
    // Frames go on running for another second with time scaled to zero. The angle must stay
    // exactly equal and the spin must still count as running, so it is held and not cancelled.
    engine::Time::SetTimeScale(0.0f);
    RunSeconds(1.0, 0.02);
    EXPECT_EQ(rotation->transform().localRotation(), turned);
    EXPECT_TRUE(rotation->IsRotatedNow);
}

TEST_F(ColourWheelTest, PressingPlayAgainDuringTheSpinRestartsIt) {
    wheel->SelectYellow();
    button->onClick.Invoke();
    RunSeconds(1.0, 0.02);
    float afterFiftySteps = rotation->transform().localRotation();
    // The first second used up 50 steps. A spin that merely went on would need 90 more, while a
    // restart needs all 140 and adds its 223.75 degrees to the angle reached so far instead of
    // starting from zero.
    int remaining = SpinSteps();
    EXPECT_EQ(remaining, 140) << "a restart runs the whole spin again";
    EXPECT_NEAR(Mod360(rotation->transform().localRotation()), Mod360(afterFiftySteps + 223.75f),
                0.05f);
    EXPECT_EQ(ShownHighlights(), 1);
    EXPECT_EQ(soundsPlayed(), 2);
}

// expectedTurn is startingSpeed plus acceleration, the turn of a single step: 2 + 1 = 3 in the
// last case used below.
struct EndCase {
    float acceleration;
    float startingSpeed;
    float expectedTurn;
};

TEST_F(ColourWheelTest, ARotationAlreadyPastItsLimitEndsAfterOneStep) {
    for (EndCase c :
         {EndCase{0.0f, -3.0f, -3.0f}, EndCase{0.0f, 0.0f, 0.0f}, EndCase{1.0f, 2.0f, 3.0f}}) {
        // The cases share one wheel, so the angle is reset; otherwise the -3 of the first case
        // would still show in the second, which expects 0.
        rotation->transform().SetLocalRotation(0.0f);
        int finished = 0;
        rotation->StartRotating(c.acceleration, c.startingSpeed, 0.0f, game::Axis::Z,
                                [&finished] { ++finished; });
        Frame(0.02);
        EXPECT_FALSE(rotation->IsRotatedNow);
        EXPECT_EQ(finished, 1);
        EXPECT_FLOAT_EQ(rotation->transform().localRotation(), c.expectedTurn);
        // The speed field still holds the starting value after the final step, 2 and not 3 in the
        // last case.
        EXPECT_EQ(rotation->CurrentAngularSpeed, c.startingSpeed);
    }
}

TEST_F(ColourWheelTest, AnUnknownAxisLeavesTheWheelStill) {
    // The cast makes a value that StartRotating refuses by throwing. The frame afterwards shows
    // that the refused call left no rotation running.
    EXPECT_THROW(rotation->StartRotating(0.1f, -14.0f, 0.0f, static_cast<game::Axis>(3), {}),
                 std::invalid_argument);
    Frame(0.02);
    EXPECT_FALSE(rotation->IsRotatedNow);
    EXPECT_EQ(rotation->transform().localRotation(), 0.0f);
}

}  // namespace
