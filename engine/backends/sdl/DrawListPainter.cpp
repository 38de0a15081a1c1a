/*
 * Turns a draw list into renderer calls, back to front. Paint finds the last picture that hides
 * everything before it, lets the static layer supply the unchanged start of what remains, and
 * draws the rest; labels go to the label painter and pictures to a turned copy or a plain quad.
 * Turned copies are told apart by sprite name and a per-frame count, so items taken from the layer
 * must be counted as if they had been drawn. The caches are told that the frame has ended after
 * the last draw.
 */
#include "engine/backends/sdl/DrawListPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/FrameSignature.h"
#include "engine/canvas/Canvas.h"

namespace engine {

namespace {
// The part of the rectangle a picture keeping its proportions fills: as large as fits, centred.
Rect Fitted(const Rect& area, Vec2 pictureSize) {
    // A size of zero would be divided by below, so an empty picture or area is not fitted at all.
    if (pictureSize.x <= 0.0f || pictureSize.y <= 0.0f || area.width <= 0.0f ||
        area.height <= 0.0f) {
        return area;
    }
    // The tighter axis decides: a 50x50 picture in a 200x100 area gets min(4, 2) = 2, so it is
    // drawn 100x100 with 50 free on either side.
    float scale = std::min(area.width / pictureSize.x, area.height / pictureSize.y);
    Vec2 size = pictureSize * scale;
    Vec2 center = area.Center();
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

SDL_Rect CanvasArea(const ScreenMapping& mapping) {
    Vec2 topLeft = mapping.CanvasToWindow({0.0f, Canvas::kReferenceHeight});
    Vec2 bottomRight = mapping.CanvasToWindow({Canvas::kReferenceWidth, 0.0f});
    // The edges are rounded, not the size, so the area ends on the pixel nearest its true edge:
    // edges at 10.4 and 20.6 give 10 to 21, width 11, where rounding the width of 10.2 would stop
    // at 20.
    int left = static_cast<int>(std::lround(topLeft.x));
    int top = static_cast<int>(std::lround(topLeft.y));
    return {left, top, static_cast<int>(std::lround(bottomRight.x)) - left,
            static_cast<int>(std::lround(bottomRight.y)) - top};
}
}  // namespace

DrawListPainter::DrawListPainter(SDL_Renderer* renderer)
    : renderer_(renderer),
      quads_(renderer),
      pictures_(renderer),
      labels_(renderer, quads_),
      turned_(renderer),
      layer_(renderer) {
    SDL_RendererInfo info;
    // A failed query counts as not software, and info is not read then.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    layerUsed_ = software_ && SDL_RenderTargetSupported(renderer);
}

void DrawListPainter::Paint(const std::vector<DrawItem>& items, Vec2 targetSize, bool still) {
    still_ = still;
    uint64_t roughBefore = turned_.roughDraws();
    ScreenMapping mapping = ScreenMapping::ForWindow(targetSize.x, targetSize.y);
    SDL_Rect canvas = CanvasArea(mapping);
    size_t first = FirstVisible(items, mapping, canvas);
    size_t layered = 0;
    if (layerUsed_) {
        // The digests start at `first`, so changes behind the covering picture do not disturb the
        // layer. Prepare's counts are relative to `first` too, hence the additions here and below.
        layered = layer_.Prepare(Digests(items, first), [&](size_t count) {
            turnedThisFrame_.clear();
            Clear(canvas);
            PaintItems(items, first, first + count, mapping);
        });
    }
    if (layered > 0) {
        layer_.CopyToTarget();
        // Clear does not run on this path, so the clip to the canvas has to be set here.
        SDL_RenderSetClipRect(renderer_, &canvas);
    } else {
        Clear(canvas);
    }
    // Leaves the same counts whether the layer was just repainted or reused from an earlier frame;
    // with nothing layered it just resets them.
    CountTurned(items, first, first + layered, mapping);
    PaintItems(items, first + layered, items.size(), mapping);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // A rise in the running total means that some picture was drawn roughly during this call.
    settling_ = turned_.roughDraws() != roughBefore;
    pictures_.EndFrame();
    labels_.EndFrame();
    turned_.EndFrame();
}

void DrawListPainter::Clear(const SDL_Rect& canvas) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kStripeColor.r, kStripeColor.g, kStripeColor.b,
                           kStripeColor.a);
    SDL_RenderClear(renderer_);
    SDL_RenderSetClipRect(renderer_, &canvas);
}

void DrawListPainter::PaintItems(const std::vector<DrawItem>& items, size_t from, size_t to,
                                 const ScreenMapping& mapping) {
    for (size_t at = from; at < to; ++at) {
        const DrawItem& item = items[at];
        if (item.kind == DrawKind::Label) {
            labels_.Draw(item, mapping);
        } else {
            PaintPicture(item, mapping);
        }
    }
}

std::vector<uint64_t> DrawListPainter::Digests(const std::vector<DrawItem>& items, size_t first) {
    std::vector<uint64_t> digests;
    digests.reserve(items.size() - first);
    for (size_t at = first; at < items.size(); ++at) {
        digests.push_back(FrameSignature::Of(items[at]));
    }
    return digests;
}

void DrawListPainter::CountTurned(const std::vector<DrawItem>& items, size_t from, size_t to,
                                  const ScreenMapping& mapping) {
    turnedThisFrame_.clear();
    for (size_t at = from; at < to; ++at) {
        const DrawItem& item = items[at];
        // These conditions must match those by which PaintPicture reaches PaintTurned, or the
        // later pictures would take other numbers.
        if (item.kind != DrawKind::Label && !item.sprite.empty()) {
            Rect area = DrawnArea(item);
            PixelQuad quad = PixelQuad::Of(item.transform, area, mapping);
            if (TurnedPixels(item, quad, PixelSize(item, area, mapping)) != nullptr) {
                ++turnedThisFrame_[item.sprite];
            }
        }
    }
}

size_t DrawListPainter::FirstVisible(const std::vector<DrawItem>& items,
                                     const ScreenMapping& mapping, const SDL_Rect& canvas) {
    // Searches from the top of the list down, so the first hit hides the most. The decrement
    // inside the test lets the unsigned index stop after 0, and an empty list gives 0.
    for (size_t at = items.size(); at-- > 0;) {
        const DrawItem& item = items[at];
        if (item.kind != DrawKind::Image || item.sprite.empty() || item.color.Clamped().a < 1.0f) {
            continue;
        }
        Rect area = DrawnArea(item);
        PixelQuad quad = PixelQuad::Of(item.transform, area, mapping);
        const SDL_FPoint* c = quad.corners;
        // Upright, not mirrored, and over the whole canvas: top-left above and left of it, the
        // bottom-right below and right of it.
        bool upright = c[1].y == c[2].y && c[0].y == c[3].y && c[1].x == c[0].x &&
                       c[2].x == c[3].x && c[1].x < c[2].x && c[1].y < c[0].y;
        bool covers = upright && c[1].x <= static_cast<float>(canvas.x) &&
                      c[1].y <= static_cast<float>(canvas.y) &&
                      c[3].x >= static_cast<float>(canvas.x + canvas.w) &&
                      c[3].y >= static_cast<float>(canvas.y + canvas.h);
        // Opacity is asked about last, for pictures that already cover the canvas; transparent
        // pixels would let earlier items show through.
        if (covers &&
            pictures_.IsOpaque(item.sprite, item.spriteSize, PixelSize(item, area, mapping))) {
            return at;
        }
    }
    return 0;
}

Rect DrawListPainter::DrawnArea(const DrawItem& item) {
    return item.preserveAspect ? Fitted(item.rect, item.spriteSize) : item.rect;
}

Vec2 DrawListPainter::PixelSize(const DrawItem& item, const Rect& area,
                                const ScreenMapping& mapping) {
    return Vec2::Scale(area.Size(), PixelQuad::PixelsPerUnit(item.transform, mapping));
}

void DrawListPainter::PaintPicture(const DrawItem& item, const ScreenMapping& mapping) {
    Rect area = DrawnArea(item);
    PixelQuad quad = PixelQuad::Of(item.transform, area, mapping);
    SDL_Texture* texture = nullptr;
    if (!item.sprite.empty()) {
        Vec2 pixelSize = PixelSize(item, area, mapping);
        // False also comes back when the turned painter declines, and the picture then takes the
        // ordinary textured path. An item without a sprite skips all this and is drawn as a plain
        // block of its colour.
        if (PaintTurned(item, quad, pixelSize)) {
            return;
        }
        texture = pictures_.Get(item.sprite, item.spriteSize, pixelSize);
        if (texture == nullptr) {
            return;  // an unreadable picture draws nothing rather than a coloured block
        }
    }
    quads_.Draw(quad, texture, item.color);
}

const SDL_Surface* DrawListPainter::TurnedPixels(const DrawItem& item, const PixelQuad& quad,
                                                 Vec2 pixelSize) {
    // Upright (or turned by a whole quarter) a picture is a plain copy the renderer does well.
    const SDL_FPoint* corner = quad.corners;
    // The picture's top edge in window pixels: no vertical extent means upright, no horizontal
    // extent means a quarter turn.
    float acrossX = corner[2].x - corner[1].x, acrossY = corner[2].y - corner[1].y;
    bool upright = std::abs(acrossY) < 1e-3f || std::abs(acrossX) < 1e-3f;
    if (!software_ || !turnedCopiesUsed_ || upright) {
        return nullptr;
    }
    return pictures_.Pixels(item.sprite, item.spriteSize, pixelSize);
}

bool DrawListPainter::PaintTurned(const DrawItem& item, const PixelQuad& quad, Vec2 pixelSize) {
    const SDL_Surface* pixels = TurnedPixels(item, quad, pixelSize);
    if (pixels == nullptr) {
        return false;
    }
    // The first turned use of a sprite in a frame is named "name#0", the second "name#1". The
    // names stay with the same items from frame to frame as long as the turned uses keep their
    // order.
    int occurrence = turnedThisFrame_[item.sprite]++;
    return turned_.Draw(item.sprite + "#" + std::to_string(occurrence), *pixels, quad, item.color,
                        still_);
}

}  // namespace engine
