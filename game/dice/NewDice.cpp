/*
 * Runs a throw from request to result. ThrowDice stores the callback and waits briefly,
 * ThrowRandomly starts the flight and draws the value, and ShowThrow plays the pictures, freezes
 * the game and hands the value on. isThrowedNow_ and drawnValue_ outlast a stopped routine, which
 * lets OnEnable show the same throw again without a new draw.
 */
#include "game/dice/NewDice.h"

#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/dice/ChangingPositionOfTheDiceWhenThrowing.h"
#include "game/scenes/Pause.h"
#include "game/ui/DisablingAllChangingAnchoredPositionAndScale.h"

namespace game {

void NewDice::Awake() {
    ChangingPositionOfTheDiceWhenThrowing =
        GetComponent<game::ChangingPositionOfTheDiceWhenThrowing>();
    DisablingAllChangingAnchoredPositionAndScale =
        engine::FindObjectOfType<game::DisablingAllChangingAnchoredPositionAndScale>();
    if (!DisablingAllChangingAnchoredPositionAndScale) {
        engine::LogWarning(
            "No DisablingAllChangingAnchoredPositionAndScale in the scene: the throw "
            "buttons stay up during a throw",
            this);
    }
    // These are copies, so later changes to the six lists have no effect here. The number of
    // entries is also the face count used for the draw.
    SpritesForSpecificNumbers = {SpritesForGetting1, SpritesForGetting2, SpritesForGetting3,
                                 SpritesForGetting4, SpritesForGetting5, SpritesForGetting6};
}

// Hiding the die (its panel hidden and shown again at a change of turn) stops its routines; a
// throw caught in the middle picks its pictures up again rather than never ending.
void NewDice::OnEnable() {
    // A drawnValue_ of 0 means the value is not drawn yet, so there are no pictures to resume.
    if (isThrowedNow_ && drawnValue_ != 0 &&
        !engine::World::Instance().scheduler().IsRunning(showingThrow_)) {
        StartShowingThrow();
    }
}

void NewDice::OnDisable() {
    if (isFreezing_) {
        // The routine that would lift the freeze has been stopped.
        isFreezing_ = false;
        engine::Time::SetTimeScale(1.0f);
    }
}

void NewDice::ThrowDice(std::function<void(int32_t)> callback) {
    if (isThrowedNow_) {
        return;
    }
    if (DisablingAllChangingAnchoredPositionAndScale) {
        DisablingAllChangingAnchoredPositionAndScale->HideAllButtonsForThrowingDice();
    }
    OnFinishedThowing = std::move(callback);
    isThrowedNow_ = true;
    Invoke([this] { ThrowRandomly(); }, kDelayBeforeThrowing, "ThrowRandomly");
}

float NewDice::GetTimeOfThrowing() const {
    // With 8 tumbling pictures, 5 for face 1 and 0.05 s each, the flight takes 0.05 * 12 = 0.6 s.
    // Face 1 stands for every face, so a face list of another length ends out of step with the
    // flight.
    auto pictures = static_cast<float>(SpritesForEveryThrowing.size() + SpritesForGetting1.size());
    return SpeedOfChangingSprites * (pictures - 1.0f);
}

int32_t NewDice::DrawValue(int faceCount) {
    // The upper bound is exclusive: six faces give Range(1, 7).
    return engine::Random::Range(1, faceCount + 1);
}

void NewDice::ThrowRandomly() {
    // Move draws the landing point from the same random source, so swapping it with the value draw
    // would change the results under a fixed seed.
    if (ChangingPositionOfTheDiceWhenThrowing) {
        ChangingPositionOfTheDiceWhenThrowing->Move();
    }
    drawnValue_ = DrawValue(static_cast<int>(SpritesForSpecificNumbers.size()));
    StartShowingThrow();
}

void NewDice::StartShowingThrow() {
    // If the die is hidden here, the value is already drawn and OnEnable starts the pictures
    // later.
    if (gameObject().activeInHierarchy()) {
        showingThrow_ = StartCoroutine(ShowThrow(drawnValue_));
    }
}

engine::Routine NewDice::ShowThrow(int32_t value) {
    // A throw stopped during its face sequence leaves this true; without the reset the repeat
    // would also freeze after the tumbling.
    ShouldPauseAfterThrowing = false;
    co_await SequenceForThrowing(SpritesForEveryThrowing);
    ShouldPauseAfterThrowing = true;
    co_await SequenceForThrowing(SpritesForSpecificNumbers[value - 1]);
    ShouldPauseAfterThrowing = false;
    // Cleared before the callback, since ThrowDice ignores calls while this is true.
    isThrowedNow_ = false;
    drawnValue_ = 0;
    if (OnFinishedThowing) {
        OnFinishedThowing(value);
    }
}

engine::Routine NewDice::SequenceForThrowing(const Pictures& pictures) {
    // By index: the list may be changed while the routine waits.
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (engine::Image* image = Dice.get()) {
            image->sprite = pictures[i];
        }
        co_await engine::Seconds{SpeedOfChangingSprites};
    }
    if (ShouldPauseAfterThrowing) {
        // Game time stands still from here, so the wait must be in real seconds. The flag tells
        // OnDisable to restore the time scale if the routine is stopped meanwhile.
        engine::Time::SetTimeScale(0.0f);
        isFreezing_ = true;
        co_await engine::RealSeconds{Pause::ShouldPauseWorkNow ? kFreezeAfterThrowingInRealSeconds
                                                               : 0.0f};
        isFreezing_ = false;
        engine::Time::SetTimeScale(1.0f);
    }
}

}  // namespace game
