#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// How the reference canvas sits in a window: scaled uniformly to fit, centred, with empty stripes
// (letterbox or pillarbox) where the proportions differ. Window pixels have y down, canvas units
// y up with the origin at the canvas's bottom-left.
struct ScreenMapping {
    Vec2 windowSize{};
    float scale = 1.0f;  // window pixels per canvas unit
    Vec2 offset{};       // window pixel of the canvas's top-left corner

    static ScreenMapping ForWindow(float windowWidth, float windowHeight);

    Vec2 WindowToCanvas(Vec2 windowPixel) const;
    Vec2 CanvasToWindow(Vec2 canvasPoint) const;
    // False for window pixels in the stripes.
    bool IsOnCanvas(Vec2 windowPixel) const;
};

}  // namespace engine
