#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/backends/sdl/SdlHandles.h"

namespace engine {

// The part of a frame that stands still, kept as a texture of the target's size and pixel format:
// the longest run of draw items, from the first visible one on, that is the same as in the two
// frames before (one frame's rest of a moving item is not worth a layer, and a turned picture has
// its final look once it has stood still that long). Later frames copy it instead of drawing
// those items again for as long as every one of them stays the same (picture, colour, transform,
// size, text) and the target keeps its size and format; any change among them draws the layer
// anew. Items are told apart by digests of all that decides how they look.
class StaticLayer {
  public:
    explicit StaticLayer(SDL_Renderer* renderer) : renderer_(renderer) {}

    // For a frame whose visible items have these digests: how many of the first of them the layer
    // holds, brought up to date — when it must be drawn anew, `paint(count)` draws the first
    // `count` items onto it, clearing it first. 0 when there is no layer for this frame.
    size_t Prepare(const std::vector<uint64_t>& digests,
                   const std::function<void(size_t count)>& paint);
    // Copies the prepared layer over the whole target, replacing what was there.
    void CopyToTarget();

    // How many items the layer holds; 0 when there is none.
    size_t itemCount() const { return held_.size(); }
    // How often the layer was drawn anew.
    uint64_t redrawCount() const { return redraws_; }

  private:
    struct Target {
        Uint32 format = SDL_PIXELFORMAT_UNKNOWN;
        int width = 0;
        int height = 0;
        bool operator==(const Target&) const = default;
    };

    Target CurrentTarget() const;
    // Whether the layer was made for this target and its items are the first of `digests`.
    bool Holds(const std::vector<uint64_t>& digests, const Target& target) const;
    bool Redraw(size_t count, const Target& target, const std::function<void(size_t)>& paint);

    SDL_Renderer* renderer_;
    TexturePtr texture_;
    Target made_;
    std::vector<uint64_t> held_;  // digests of the items on the layer
    // Digests of the visible items of the frame before and of the one before that.
    std::vector<uint64_t> previous_;
    std::vector<uint64_t> beforePrevious_;
    uint64_t redraws_ = 0;
};

}  // namespace engine
