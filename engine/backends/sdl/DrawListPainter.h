#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "engine/backends/sdl/LabelPainter.h"
#include "engine/backends/sdl/PictureCache.h"
#include "engine/backends/sdl/QuadPainter.h"
#include "engine/backends/sdl/StaticLayer.h"
#include "engine/backends/sdl/TurnedPicturePainter.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/ScreenMapping.h"

namespace engine {

// Paints a draw list onto the renderer's current target: the canvas letterboxed into the
// target, the stripes around it black, nothing drawn outside the canvas. A software renderer
// keeps what stands still at the bottom of the frame as a static layer and copies it instead of
// drawing it again; an accelerated one draws everything, which costs it little, and keeps no
// full-size texture for it.
class DrawListPainter {
  public:
    static constexpr SDL_Color kStripeColor{0, 0, 0, 255};

    explicit DrawListPainter(SDL_Renderer* renderer);

    // `still` paints a frame that is kept (a screenshot) at full quality straight away.
    void Paint(const std::vector<DrawItem>& items, Vec2 targetSize, bool still = false);

    // Whether the static layer is used (it is in a software renderer), for comparing frames drawn
    // both ways; a layer kept from before is used again only while it still holds what is drawn.
    void UseStaticLayer(bool used) { layerUsed_ = used; }
    // Whether a software renderer draws turned pictures from copies of its own (it does) or
    // leaves the turn to the renderer, for comparing frames drawn both ways.
    void UseTurnedCopies(bool used) { turnedCopiesUsed_ = used; }
    const StaticLayer& staticLayer() const { return layer_; }
    // Whether the frame last painted would look better painted again unchanged: a turned picture
    // in it was sampled nearest and is drawn smoothly once it has stood still.
    bool settling() const { return settling_; }
    const PictureCache& pictures() const { return pictures_; }
    const LabelPainter& labels() const { return labels_; }

  private:
    // Clears the whole target to the stripe colour and clips drawing to the canvas.
    void Clear(const SDL_Rect& canvas);
    void PaintItems(const std::vector<DrawItem>& items, size_t from, size_t to,
                    const ScreenMapping& mapping);
    static std::vector<uint64_t> Digests(const std::vector<DrawItem>& items, size_t first);
    // Counts the turned pictures among items on the static layer as drawn, so the ones drawn
    // after them keep telling their turned copies apart the same way every frame.
    void CountTurned(const std::vector<DrawItem>& items, size_t from, size_t to,
                     const ScreenMapping& mapping);
    static Rect DrawnArea(const DrawItem& item);
    static Vec2 PixelSize(const DrawItem& item, const Rect& area, const ScreenMapping& mapping);
    void PaintPicture(const DrawItem& item, const ScreenMapping& mapping);
    // Where painting starts: at the last opaque picture that covers the whole canvas upright, as
    // nothing before it shows.
    size_t FirstVisible(const std::vector<DrawItem>& items, const ScreenMapping& mapping,
                        const SDL_Rect& canvas);
    // The pixels a turned picture in a software renderer is drawn from, by a copy turned at its
    // drawn size; none when it is not turned or cannot be drawn that way.
    const SDL_Surface* TurnedPixels(const DrawItem& item, const PixelQuad& quad, Vec2 pixelSize);
    // Draws a picture from TurnedPixels; false when there are none.
    bool PaintTurned(const DrawItem& item, const PixelQuad& quad, Vec2 pixelSize);

    SDL_Renderer* renderer_;
    bool software_ = false;
    QuadPainter quads_;
    PictureCache pictures_;
    LabelPainter labels_;
    TurnedPicturePainter turned_;
    StaticLayer layer_;
    bool layerUsed_ = false;
    bool turnedCopiesUsed_ = true;
    // How often each picture was drawn turned in this frame, to tell them apart.
    std::map<std::string, int> turnedThisFrame_;
    bool still_ = false;
    bool settling_ = false;
};

}  // namespace engine
