#pragma once

#include <SDL.h>

#include <cmath>

#include "engine/canvas/Color.h"

namespace engine {

// Draws of the texture are multiplied by the colour, each channel clamped to 0–1 first.
inline void TintTexture(SDL_Texture* texture, Color color) {
    Color clamped = color.Clamped();
    auto channel = [](float value) { return static_cast<Uint8>(std::lround(value * 255.0f)); };
    SDL_SetTextureColorMod(texture, channel(clamped.r), channel(clamped.g), channel(clamped.b));
    SDL_SetTextureAlphaMod(texture, channel(clamped.a));
}

}  // namespace engine
