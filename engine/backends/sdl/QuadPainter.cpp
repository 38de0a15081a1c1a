/*
 * Draws a quad as an upright rectangle that SDL turns about its middle and, if need be, flips.
 * Draw derives size, angle and mirroring from the corners; plain colours use the one-pixel texture
 * the constructor makes, so both kinds of fill take the same path.
 */
#include "engine/backends/sdl/QuadPainter.h"

#include <cmath>
#include <numbers>

#include "engine/backends/sdl/SdlError.h"
#include "engine/backends/sdl/TextureTint.h"

namespace engine {

namespace {
SDL_FPoint Minus(SDL_FPoint a, SDL_FPoint b) {
    return {a.x - b.x, a.y - b.y};
}
}  // namespace

QuadPainter::QuadPainter(SDL_Renderer* renderer) : renderer_(renderer) {
    white_.reset(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1));
    const Uint32 whitePixel = 0xFFFFFFFFu;
    if (!white_ || SDL_UpdateTexture(white_.get(), nullptr, &whitePixel, 4) != 0) {
        throw SdlError("Cannot make the texture for plain colours");
    }
    SDL_SetTextureBlendMode(white_.get(), SDL_BLENDMODE_BLEND);
}

void QuadPainter::Draw(const PixelQuad& quad, SDL_Texture* texture, Color color) {
    if (color.Clamped().a <= 0.0f) {
        return;
    }
    SDL_Texture* fill = texture != nullptr ? texture : white_.get();
    TintTexture(fill, color);
    // In pixels (y down): the picture's x axis runs top-left → top-right, its y axis
    // top-left → bottom-left; a mirror turns one of them round.
    const SDL_FPoint* corner = quad.corners;
    SDL_FPoint across = Minus(corner[2], corner[1]);
    SDL_FPoint down = Minus(corner[0], corner[1]);
    float width = std::hypot(across.x, across.y);
    float height = std::hypot(down.x, down.y);
    if (width <= 0.0f || height <= 0.0f) {
        return;
    }
    // The cross product is negative when the quad is mirrored. A left-right mirror with across
    // (-10, 0) and down (0, 5) gives -50: turned by 180 degrees and flipped vertically, the
    // picture comes out mirrored left to right.
    bool mirrored = across.x * down.y - across.y * down.x < 0.0f;
    double degreesClockwise = std::atan2(across.y, across.x) * 180.0 / std::numbers::pi;
    SDL_FPoint middle{(corner[1].x + corner[3].x) * 0.5f, (corner[1].y + corner[3].y) * 0.5f};
    // The rectangle is given unturned; the null centre passed below makes SDL turn it about its
    // middle.
    SDL_FRect target{middle.x - width * 0.5f, middle.y - height * 0.5f, width, height};
    SDL_RenderCopyExF(renderer_, fill, nullptr, &target, degreesClockwise, nullptr,
                      mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace engine
