/*
 * Runs a small state machine on fixed steps: fade in, hold, fade out, next image. Alpha and Sign
 * drive the fade, WasSignChanged marks the way down, and IsPausedNow sends steps to the hold
 * counter instead.
 */
#include "game/scenes/SplashScreen.h"

#include "engine/core/Time.h"

namespace game {

void SplashScreen::Awake() {
    // The cast drops the fraction: a 0.25 s hold on 0.1 s steps becomes 2 steps.
    NeededValueOfCounterForMeasuringTimeOfPause =
        static_cast<int>(TimeOfPauseOnMinimalTransparency / engine::Time::fixedDeltaTime());
}

void SplashScreen::FixedUpdate() {
    if (IsPausedNow) {
        CountPausedStep();
        return;
    }
    if (IndexOfImageWhichIsShowedNow >= static_cast<int>(SplashImages.size())) {
        // Nothing to show (an empty list): the splash is over at once.
        OnFinishedShowingSplash.Invoke();
        return;
    }
    if (!WasSignChanged) {
        Sign = Alpha < 1.0f ? 1 : -1;
        // The hold starts on the next step; this one still draws the opaque image. With
        // Coefficient 1 and 0.25 s steps the drawn values are 0, 0.25, 0.5, 0.75, 1, the hold,
        // then 0.75 down to 0.
        if (Alpha >= 1.0f) {
            WasSignChanged = true;
            IsPausedNow = true;
        }
    }
    ApplyAlphaToCurrentImage();
    Alpha += Coefficient * engine::Time::fixedDeltaTime() * static_cast<float>(Sign);
    if (Alpha < 0.0f) {
        FinishFadeOut();
    }
}

void SplashScreen::CountPausedStep() {
    ++CounterForMeasuringTimeOfPause;
    if (CounterForMeasuringTimeOfPause >= NeededValueOfCounterForMeasuringTimeOfPause) {
        CounterForMeasuringTimeOfPause = 0;
        IsPausedNow = false;
    }
}

void SplashScreen::ApplyAlphaToCurrentImage() const {
    if (const engine::Ref<engine::Image>& image = SplashImages[IndexOfImageWhichIsShowedNow]) {
        image->color.a = Alpha;
    }
}

void SplashScreen::FinishFadeOut() {
    if (IndexOfImageWhichIsShowedNow + 1 >= static_cast<int>(SplashImages.size())) {
        OnFinishedShowingSplash.Invoke();
        return;
    }
    // Sign needs no reset, since it is worked out again while WasSignChanged is false.
    WasSignChanged = false;
    Alpha = 0.0f;
    ++IndexOfImageWhichIsShowedNow;
}

}  // namespace game
