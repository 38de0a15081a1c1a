#pragma once

#include "engine/canvas/Image.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Copies the picture of its own image into another image.
class CopyingSprite : public engine::Component {
  public:
    static constexpr float kCopyDelaySeconds = 0.005f;

    engine::Ref<engine::Image> AnotherImage;

    void CopySprite();
    void CopySprite(engine::Image* image);
    // Copies a moment later (scaled time), after whatever changes the own picture this frame.
    void CopySpriteWithDelay(engine::Image* image);
};

}  // namespace game
