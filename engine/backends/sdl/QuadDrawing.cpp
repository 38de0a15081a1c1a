/*
 * Computes a quad's pixel corners and draws it as two triangles with SDL_RenderGeometry. The tint
 * travels in the vertex colours, so the texture's own colour and alpha modulation are left
 * untouched.
 */
#include "engine/backends/sdl/QuadDrawing.h"

#include <cmath>

namespace engine {

namespace {
// Expects 0 to 1, which DrawQuad ensures by clamping first; 0.5 becomes 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(value * 255.0f));
}
}  // namespace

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

void DrawQuad(SDL_Renderer* renderer, const PixelQuad& quad, SDL_Texture* texture, Color color) {
    Color clamped = color.Clamped();
    if (clamped.a <= 0.0f) {
        return;
    }
    SDL_Color vertexColor{Channel(clamped.r), Channel(clamped.g), Channel(clamped.b),
                          Channel(clamped.a)};
    // Texture rows run top to bottom; the corners start at the bottom-left.
    const SDL_FPoint textureCorners[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    SDL_Vertex vertices[4];
    for (int i = 0; i < 4; ++i) {
        vertices[i] = {quad.corners[i], vertexColor, textureCorners[i]};
    }
    // Both triangles share the diagonal from bottom-left (0) to top-right (2), so together they
    // cover the quad once.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, texture, vertices, 4, indices, 6);
}

// Measures the transformed axes by length, which makes the result independent of rotation and
// never negative, even for a mirrored transform.
Vec2 PixelsPerUnit(const Affine& toCanvas, const ScreenMapping& mapping) {
    return Vec2{std::hypot(toCanvas.a, toCanvas.b), std::hypot(toCanvas.c, toCanvas.d)} *
           mapping.scale;
}

}  // namespace engine
