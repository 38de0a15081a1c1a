#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Removes a placeholder picture from its own image a delay after each time it is put there.
class ErasingSpecificSprite : public engine::Component {
  public:
    engine::Sprite SpecificSpriteWhichShouldBeErased;
    // Seconds as authored; a count of fixed steps from the first enable on.
    float DelayInSeconds = 0.0f;
    int HowMuchTimesWasFixedStepInvoked = 0;
    bool IsItFirstInvokingOfEnable = true;
    engine::Sprite SpriteInPreviousFrame;
    engine::Ref<engine::Image> ThisImage;

    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
};

}  // namespace game
