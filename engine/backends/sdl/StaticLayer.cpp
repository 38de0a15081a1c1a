/*
 * Decides how many of a frame's leading draw items can come from one cached texture, and redraws
 * that texture when it no longer fits. Prepare compares the frame's digests with those of the two
 * frames before, then either reuses the layer or has the caller paint a new one. Each call moves
 * the digest history on by one, so it belongs once in each frame. CopyToTarget is meant for frames
 * where Prepare returned more than 0.
 */
#include "engine/backends/sdl/StaticLayer.h"

#include <algorithm>

namespace engine {

namespace {
size_t CommonStart(const std::vector<uint64_t>& a, const std::vector<uint64_t>& b) {
    return static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                               a.begin());
}
}  // namespace

size_t StaticLayer::Prepare(const std::vector<uint64_t>& digests,
                            const std::function<void(size_t)>& paint) {
    // An item must have matched in both steps: with 5 leading matches now and 3 a frame ago, the
    // run is 3.
    size_t unchanged =
        std::min(CommonStart(digests, previous_), CommonStart(previous_, beforePrevious_));
    beforePrevious_ = std::move(previous_);
    previous_ = digests;
    Target target = CurrentTarget();
    // A run longer than the layer forces a redraw so that the layer can grow; a shorter one keeps
    // the larger layer that still matches.
    if (Holds(digests, target) && unchanged <= held_.size()) {
        return held_.size();
    }
    // Cleared first, so that a failed redraw leaves a layer that claims no items.
    held_.clear();
    if (unchanged == 0 || !Redraw(unchanged, target, paint)) {
        return 0;
    }
    held_.assign(digests.begin(), digests.begin() + static_cast<std::ptrdiff_t>(unchanged));
    return held_.size();
}

void StaticLayer::CopyToTarget() {
    // A clip still set would cut the copy short; it stays off afterwards.
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, texture_.get(), nullptr, nullptr);
}

StaticLayer::Target StaticLayer::CurrentTarget() const {
    Target target;
    if (SDL_Texture* texture = SDL_GetRenderTarget(renderer_)) {
        SDL_QueryTexture(texture, &target.format, nullptr, nullptr, nullptr);
    } else {
        target.format = SDL_GetWindowPixelFormat(SDL_RenderGetWindow(renderer_));
    }
    SDL_GetRendererOutputSize(renderer_, &target.width, &target.height);
    return target;
}

bool StaticLayer::Holds(const std::vector<uint64_t>& digests, const Target& target) const {
    return texture_ && !held_.empty() && made_ == target && held_.size() <= digests.size() &&
           std::equal(held_.begin(), held_.end(), digests.begin());
}

bool StaticLayer::Redraw(size_t count, const Target& target,
                         const std::function<void(size_t)>& paint) {
    if (!texture_ || !(made_ == target)) {
        texture_.reset(SDL_CreateTexture(renderer_, target.format, SDL_TEXTUREACCESS_TARGET,
                                         target.width, target.height));
        made_ = target;
        if (!texture_) {
            return false;
        }
        // Copied as it is: the layer replaces the whole target.
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
    }
    SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer_);
    if (SDL_SetRenderTarget(renderer_, texture_.get()) != 0) {
        return false;
    }
    paint(count);
    SDL_SetRenderTarget(renderer_, previousTarget);
    ++redraws_;
    return true;
}

}  // namespace engine
