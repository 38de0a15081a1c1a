/*
 * Carries a local rectangle's corners through the transform and the screen mapping into target
 * pixels.
 */
#include "engine/backends/sdl/PixelQuad.h"

#include <cmath>

namespace engine {

PixelQuad PixelQuad::Of(const Affine& toCanvas, const Rect& local, const ScreenMapping& mapping) {
    const Vec2 localCorners[4] = {
        {local.xMin, local.yMin},
        {local.xMin, local.yMax()},
        {local.xMax(), local.yMax()},
        {local.xMax(), local.yMin},
    };
    PixelQuad quad;
    for (int i = 0; i < 4; ++i) {
        Vec2 pixel = mapping.CanvasToWindow(toCanvas.Apply(localCorners[i]));
        quad.corners[i] = {pixel.x, pixel.y};
    }
    return quad;
}

// Takes the length of each transformed axis, so a turn does not change the result: a = 0, b = 2 at
// mapping scale 3 gives 6 along x.
Vec2 PixelQuad::PixelsPerUnit(const Affine& toCanvas, const ScreenMapping& mapping) {
    return Vec2{std::hypot(toCanvas.a, toCanvas.b), std::hypot(toCanvas.c, toCanvas.d)} *
           mapping.scale;
}

}  // namespace engine
