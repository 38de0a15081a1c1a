#pragma once

#include "engine/canvas/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Canvas;

// Something drawn on a canvas: an image, a label, a particle effect. It is drawn, and can be hit
// by the pointer, only while it is enabled, its object is active and every canvas above it is
// enabled. Its opacity does not matter for hits: a fully transparent raycast target still
// catches presses (the game keeps state in an invisible image's alpha).
class Graphic : public Component {
  public:
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    bool raycastTarget = true;

    RectTransform& rectTransform() const { return transform(); }

    // The tint a selectable lays over `color` (white when none); drawn colour = color × tint.
    Color tint() const { return tint_; }
    Color drawColor() const { return color * tint_; }
    // Moves the tint to `target` over `seconds` of real time (at once for 0).
    void CrossFadeTint(Color target, float seconds);
    bool isFadingTint() const { return fadeDuration_ > 0.0f; }
    // Advances a running fade; the canvas system calls it every frame.
    void AdvanceTintFade(float realSeconds);

    // True when the world point lies inside this graphic's rectangle.
    virtual bool ContainsWorldPoint(Vec2 worldPoint) const;

  private:
    Color tint_{1.0f, 1.0f, 1.0f, 1.0f};
    Color fadeFrom_{};
    Color fadeTo_{};
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
};

}  // namespace engine
