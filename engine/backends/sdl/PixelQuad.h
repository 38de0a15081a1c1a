#pragma once

#include <SDL.h>

#include "engine/canvas/ScreenMapping.h"
#include "engine/core/RectTransform.h"

namespace engine {

// A drawn rectangle on the target: local rectangle → canvas units → target pixels (y down),
// corners in the draw list's order (bottom-left, top-left, top-right, bottom-right).
struct PixelQuad {
    SDL_FPoint corners[4];

    static PixelQuad Of(const Affine& toCanvas, const Rect& local, const ScreenMapping& mapping);
    // Pixels per local unit along the transform's x and y axes on a target of that mapping.
    static Vec2 PixelsPerUnit(const Affine& toCanvas, const ScreenMapping& mapping);
};

}  // namespace engine
