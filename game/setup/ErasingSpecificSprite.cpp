#include "game/setup/ErasingSpecificSprite.h"

#include "engine/core/Time.h"

namespace game {

void ErasingSpecificSprite::OnEnable() {
    ThisImage = GetComponent<engine::Image>();
    if (IsItFirstInvokingOfEnable) {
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
    if (!shown.empty() && !(shown == SpriteInPreviousFrame) &&
        shown == SpecificSpriteWhichShouldBeErased) {
        HowMuchTimesWasFixedStepInvoked = 0;
    }
    SpriteInPreviousFrame = shown;
}

void ErasingSpecificSprite::FixedUpdate() {
    ++HowMuchTimesWasFixedStepInvoked;
    if (ThisImage && HowMuchTimesWasFixedStepInvoked == static_cast<int>(DelayInSeconds) &&
        ThisImage->sprite == SpecificSpriteWhichShouldBeErased) {
        ThisImage->sprite = {};
    }
}

}  // namespace game
