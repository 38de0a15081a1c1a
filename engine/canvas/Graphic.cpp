/*
 * Keeps a graphic's tint fade and tests points against its rectangle; a fadeDuration_ of zero
 * means no fade is running.
 */
#include "engine/canvas/Graphic.h"

#include <cmath>

#include "engine/canvas/CanvasSystem.h"

namespace engine {

void Graphic::CrossFadeTint(Color target, float seconds) {
    if (seconds <= 0.0f) {
        tint_ = target;
        fadeDuration_ = 0.0f;
        return;
    }
    // Starts from the tint shown now, so interrupting a fade causes no jump.
    fadeFrom_ = tint_;
    fadeTo_ = target;
    fadeElapsed_ = 0.0f;
    fadeDuration_ = seconds;
    CanvasSystem::Get().StartTintFade(*this);
}

void Graphic::AdvanceTintFade(float realSeconds) {
    if (fadeDuration_ <= 0.0f) {
        return;
    }
    fadeElapsed_ += realSeconds;
    if (fadeElapsed_ >= fadeDuration_) {
        // Takes the exact target, since the last step usually overshoots the duration.
        tint_ = fadeTo_;
        fadeDuration_ = 0.0f;
        return;
    }
    tint_ = Color::Lerp(fadeFrom_, fadeTo_, fadeElapsed_ / fadeDuration_);
}

bool Graphic::ContainsWorldPoint(Vec2 worldPoint) const {
    Affine toWorld = rectTransform().LocalToWorld();
    // A rectangle scaled to nothing covers no point.
    if (std::abs(toWorld.a * toWorld.d - toWorld.b * toWorld.c) < 1e-12f) {
        return false;
    }
    // Testing in local space handles rotated and scaled rectangles alike.
    return rectTransform().rect().Contains(toWorld.Inverse().Apply(worldPoint));
}

}  // namespace engine
