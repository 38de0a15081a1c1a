/*
 * Update notices the placeholder newly appearing in the image and restarts the count. FixedUpdate
 * counts the steps and clears the image when the count reaches the delay, if the placeholder is
 * still shown.
 */
#include "game/setup/ErasingSpecificSprite.h"

#include "engine/core/Time.h"

namespace game {

void ErasingSpecificSprite::OnEnable() {
    ThisImage = GetComponent<engine::Image>();
    if (IsItFirstInvokingOfEnable) {
        // Converts seconds to steps in place, so the flag has to keep later enables from dividing
        // again.
        DelayInSeconds /= engine::Time::fixedDeltaTime();
        IsItFirstInvokingOfEnable = false;
    }
    HowMuchTimesWasFixedStepInvoked = 0;
}

void ErasingSpecificSprite::Update() {
    if (!ThisImage) {
        return;
    }
    const engine::Sprite& shown = ThisImage->sprite;
    // Only a change to the placeholder restarts the count; restarting on every frame that shows it
    // could keep the delay from ever ending.
    if (!shown.empty() && !(shown == SpriteInPreviousFrame) &&
        shown == SpecificSpriteWhichShouldBeErased) {
        HowMuchTimesWasFixedStepInvoked = 0;
    }
    SpriteInPreviousFrame = shown;
}

void ErasingSpecificSprite::FixedUpdate() {
    // The fraction is dropped: 0.05 s at 0.02 s a step is 2.5, so the picture goes on the second
    // step.
    int steps = static_cast<int>(DelayInSeconds);
    // Past the threshold the count only has to stay past it (and not overflow).
    if (HowMuchTimesWasFixedStepInvoked <= steps) {
        ++HowMuchTimesWasFixedStepInvoked;
    }
    if (ThisImage && HowMuchTimesWasFixedStepInvoked == steps &&
        ThisImage->sprite == SpecificSpriteWhichShouldBeErased) {
        ThisImage->sprite = {};
    }
}

}  // namespace game
