#pragma once

#include "engine/canvas/Color.h"
#include "engine/canvas/Image.h"

// Opacity changes of interface images that keep the image's colour; the selection screen and
// the profile editor keep part of their state this way.
namespace game {

inline void SetAlpha(engine::Image* image, float alpha) {
    if (image != nullptr) {
        image->color.a = alpha;
    }
}

inline void MakeOpaqueWhite(engine::Image* image) {
    if (image != nullptr) {
        image->color = engine::Color::White();
    }
}

inline void MakeOpaqueWhiteAndTouchable(engine::Image* image) {
    if (image != nullptr) {
        image->color = engine::Color::White();
        image->raycastTarget = true;
    }
}

// Shown and touchable, or fully transparent and letting touches through.
inline void ShowAsTouchable(engine::Image* image, bool shown) {
    if (image != nullptr) {
        image->color.a = shown ? 1.0f : 0.0f;
        image->raycastTarget = shown;
    }
}

// Opaque while the image shows a picture, transparent while it shows none.
inline void MatchAlphaToPicture(engine::Image* image) {
    if (image != nullptr) {
        image->color.a = image->sprite.empty() ? 0.0f : 1.0f;
    }
}

}  // namespace game
