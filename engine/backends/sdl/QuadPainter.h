#pragma once

#include <SDL.h>

#include "engine/backends/sdl/PixelQuad.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/canvas/Color.h"

namespace engine {

// Draws rectangles turned and scaled any way, filled with a texture tinted by a colour
// (straight alpha) or with a plain colour. It draws with SDL_RenderCopyEx, which every renderer
// does well; SDL 2.26's software renderer crashes on large textured SDL_RenderGeometry
// triangles. A quad that is skewed (a turned child of a parent scaled unevenly) is drawn as the
// rectangle with its width, height and turn.
class QuadPainter {
  public:
    explicit QuadPainter(SDL_Renderer* renderer);

    // Fills the quad with the whole texture, or with the plain colour when there is none.
    void Draw(const PixelQuad& quad, SDL_Texture* texture, Color color);

  private:
    SDL_Renderer* renderer_;
    TexturePtr white_;  // one white pixel: plain colours are it, tinted
};

}  // namespace engine
