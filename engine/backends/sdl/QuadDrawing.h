#pragma once

#include <SDL.h>

#include "engine/canvas/Color.h"
#include "engine/canvas/ScreenMapping.h"
#include "engine/core/RectTransform.h"

namespace engine {

// Local rectangle → canvas units → target pixels: the four corners of a drawn quad, in the
// draw list's order (bottom-left, top-left, top-right, bottom-right).
struct PixelQuad {
    SDL_FPoint corners[4];

    static PixelQuad Of(const Affine& toCanvas, const Rect& local, const ScreenMapping& mapping);
};

// Draws the quad filled with the whole texture tinted by `color` (straight alpha), or with the
// plain colour when there is no texture. Rotation and scale come with the corners.
void DrawQuad(SDL_Renderer* renderer, const PixelQuad& quad, SDL_Texture* texture, Color color);

// Pixels per local unit along the transform's x and y axes on a target of that mapping.
Vec2 PixelsPerUnit(const Affine& toCanvas, const ScreenMapping& mapping);

}  // namespace engine
