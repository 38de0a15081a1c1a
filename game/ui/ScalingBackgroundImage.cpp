/*
 * Computes a size that keeps the picture's proportions against those of the canvas, then writes it
 * to the object's offsets and applies the scale. The size is worked out afresh on each enabling,
 * so a later change of the canvas or mode shows at the next one.
 */
#include "game/ui/ScalingBackgroundImage.h"

#include "engine/core/Log.h"

namespace game {

engine::Vec2 ScalingBackgroundImage::GetSizeOfRectElement(
    const engine::RectTransform& rectElement) {
    return rectElement.offsetMax() - rectElement.offsetMin();
}

void ScalingBackgroundImage::OnEnable() {
    engine::Vec2 picture = Sprite.nativeSize();
    if (!RectElementOfTheCanvas || picture.x <= 0.0f || picture.y <= 0.0f) {
        // No proportion to keep: sizing would write infinite or undefined sizes.
        engine::LogWarning("The background needs a canvas and a picture with a size", this);
        return;
    }
    engine::Vec2 size = FittedSize(GetSizeOfRectElement(RectElementOfTheCanvas->transform()),
                                   picture.y / picture.x);
    // Half the size goes to each side: 800 by 600 gives offsets (-400, -300) and (400, 300).
    transform().SetOffsetMin(size * -0.5f);
    transform().SetOffsetMax(size * 0.5f);
    transform().SetLocalScale({ScaleCoefficient, ScaleCoefficient});
}

engine::Vec2 ScalingBackgroundImage::FittedSize(engine::Vec2 screen, float heightPerWidth) const {
    float screenHeightPerWidth = screen.y / screen.x;
    bool fitToHeight = true;
    // For a 1000 by 500 screen (0.5) and a square picture (1.0), the first mode fits the height
    // and gives 500 by 500; the second fits the width and gives 1000 by 1000.
    switch (ScalingMode) {
        case game::ScalingMode::ShowingFullImageWithEmptyStripes:
            fitToHeight = heightPerWidth > screenHeightPerWidth;
            break;
        case game::ScalingMode::CoveringWholeScreenButHidingPartOfImage:
            fitToHeight = screenHeightPerWidth > heightPerWidth;
            break;
    }
    if (fitToHeight) {
        return {screen.y / heightPerWidth, screen.y};
    }
    return {screen.x, screen.x * heightPerWidth};
}

}  // namespace game
