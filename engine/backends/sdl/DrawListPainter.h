#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "engine/backends/sdl/LabelPainter.h"
#include "engine/backends/sdl/PictureCache.h"
#include "engine/backends/sdl/QuadPainter.h"
#include "engine/backends/sdl/TurnedPicturePainter.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/ScreenMapping.h"

namespace engine {

// Paints a draw list onto the renderer's current target: the canvas letterboxed into the
// target, the stripes around it black, nothing drawn outside the canvas.
class DrawListPainter {
  public:
    static constexpr SDL_Color kStripeColor{0, 0, 0, 255};

    explicit DrawListPainter(SDL_Renderer* renderer);

    // `still` paints a frame that is kept (a screenshot) at full quality straight away.
    void Paint(const std::vector<DrawItem>& items, Vec2 targetSize, bool still = false);

    const PictureCache& pictures() const { return pictures_; }
    const LabelPainter& labels() const { return labels_; }

  private:
    void PaintPicture(const DrawItem& item, const ScreenMapping& mapping);
    // Where painting starts: at the last opaque picture that covers the whole canvas upright, as
    // nothing before it shows.
    size_t FirstVisible(const std::vector<DrawItem>& items, const ScreenMapping& mapping,
                        const SDL_Rect& canvas);
    // A turned picture in a software renderer, drawn from a copy turned at its drawn size; false
    // when it is not turned or cannot be drawn that way.
    bool PaintTurned(const DrawItem& item, const PixelQuad& quad, Vec2 pixelSize);

    SDL_Renderer* renderer_;
    bool software_ = false;
    QuadPainter quads_;
    PictureCache pictures_;
    LabelPainter labels_;
    TurnedPicturePainter turned_;
    // How often each picture was drawn turned in this frame, to tell them apart.
    std::map<std::string, int> turnedThisFrame_;
    bool still_ = false;
};

}  // namespace engine
