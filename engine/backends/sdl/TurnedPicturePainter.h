#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/backends/sdl/PixelQuad.h"
#include "engine/backends/sdl/RecentlyUsedCache.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/canvas/Color.h"

namespace engine {

// Draws turned pictures for a software renderer. Its own turn makes a turned copy of the whole
// texture on every draw (some 50 Mpix/s); here the copy is made at the size the picture is drawn,
// only over the target's visible part and only where the picture has pixels that show (a round
// picture turned fills no more than its disc), and kept while the picture stands still. A picture
// on the move is sampled nearest; once it has stood still for two frames its copy is redone
// smoothly (a wheel turning in fixed steps may stand still for one frame, and a smooth copy costs
// several times a nearest one).
class TurnedPicturePainter {
  public:
    explicit TurnedPicturePainter(SDL_Renderer* renderer) : renderer_(renderer) {}

    // Fills the quad with `picture` (straight alpha, RGBA32) tinted by `color`, within the
    // renderer's clip. `key` tells the pictures of one frame apart from one another and stays the
    // same for the same picture from frame to frame. False when it cannot draw, so the caller
    // draws it instead.
    // `still` asks for the smooth copy at once (a picture taken of the screen).
    bool Draw(const std::string& key, const SDL_Surface& picture, const PixelQuad& quad,
              Color color, bool still);
    void EndFrame() { copies_.EndFrame(); }
    // How many times a copy sampled nearest was drawn, which a later frame draws smoothly if the
    // picture stands still.
    uint64_t roughDraws() const { return roughDraws_; }
    size_t copyCount() const { return copies_.size(); }

  private:
    // Where a picture's pixels that show lie, as an octagon: the least and greatest column, row,
    // column + row and column − row among the pixels whose alpha is not 0.
    struct Outline {
        int columns[2] = {0, -1};
        int rows[2] = {0, -1};
        int sums[2] = {0, -1};
        int differences[2] = {0, -1};
        bool empty() const { return columns[1] < columns[0]; }
        static Outline Of(const SDL_Surface& picture);
    };
    struct Copy {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        SDL_Rect area{};
        PixelQuad quad{};
        const SDL_Surface* picture = nullptr;
        Outline outline;  // of `picture`
        bool smooth = false;
        int stillFrames = 0;  // drawn at the same place since it last moved
    };

    bool Fill(Copy& copy, const SDL_Surface& picture, const PixelQuad& quad, bool smooth);
    // The span [from, to) of a row of `width` target pixels whose samples may show something: the
    // row's first sample is at (u, v) in fractions of the picture, each next one a step on.
    static void Span(const SDL_Surface& picture, const Outline& outline, float u, float v,
                     float uStep, float vStep, int width, int& from, int& to);

    SDL_Renderer* renderer_;
    RecentlyUsedCache<std::string, Copy> copies_;
    uint64_t roughDraws_ = 0;
};

}  // namespace engine
