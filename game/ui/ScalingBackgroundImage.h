#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "game/ui/ScalingMode.h"

namespace game {

// Sizes a background picture to the screen each time it is enabled: whole with stripes, or
// covering the screen and cut at two edges, then scaled uniformly.
class ScalingBackgroundImage : public engine::Component {
  public:
    engine::Ref<engine::GameObject> RectElementOfTheCanvas;
    // Only its pixel width and height are used.
    engine::Sprite Sprite;
    game::ScalingMode ScalingMode = game::ScalingMode::ShowingFullImageWithEmptyStripes;
    float ScaleCoefficient = 1.0f;

    // The rectangle's upper offset minus its lower offset; for the root canvas, its size.
    static engine::Vec2 GetSizeOfRectElement(const engine::RectTransform& rectElement);

    void OnEnable() override;

  private:
    engine::Vec2 FittedSize(engine::Vec2 screen, float heightPerWidth) const;
};

}  // namespace game
