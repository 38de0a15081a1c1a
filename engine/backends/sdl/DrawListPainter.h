#pragma once

#include <SDL.h>

#include <vector>

#include "engine/backends/sdl/LabelPainter.h"
#include "engine/backends/sdl/PictureCache.h"
#include "engine/backends/sdl/QuadPainter.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/ScreenMapping.h"

namespace engine {

// Paints a draw list onto the renderer's current target: the canvas letterboxed into the
// target, the stripes around it black, nothing drawn outside the canvas.
class DrawListPainter {
  public:
    static constexpr SDL_Color kStripeColor{0, 0, 0, 255};

    explicit DrawListPainter(SDL_Renderer* renderer)
        : renderer_(renderer), quads_(renderer), pictures_(renderer), labels_(renderer, quads_) {}

    void Paint(const std::vector<DrawItem>& items, Vec2 targetSize);

    const PictureCache& pictures() const { return pictures_; }
    const LabelPainter& labels() const { return labels_; }

  private:
    void PaintPicture(const DrawItem& item, const ScreenMapping& mapping);

    SDL_Renderer* renderer_;
    QuadPainter quads_;
    PictureCache pictures_;
    LabelPainter labels_;
};

}  // namespace engine
