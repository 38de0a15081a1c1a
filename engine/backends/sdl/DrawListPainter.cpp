#include "engine/backends/sdl/DrawListPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.h"

namespace engine {

namespace {
// The part of the rectangle a picture keeping its proportions fills: as large as fits, centred.
Rect Fitted(const Rect& area, Vec2 pictureSize) {
    if (pictureSize.x <= 0.0f || pictureSize.y <= 0.0f || area.width <= 0.0f ||
        area.height <= 0.0f) {
        return area;
    }
    float scale = std::min(area.width / pictureSize.x, area.height / pictureSize.y);
    Vec2 size = pictureSize * scale;
    Vec2 center = area.Center();
    return {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
}

SDL_Rect CanvasArea(const ScreenMapping& mapping) {
    Vec2 topLeft = mapping.CanvasToWindow({0.0f, Canvas::kReferenceHeight});
    Vec2 bottomRight = mapping.CanvasToWindow({Canvas::kReferenceWidth, 0.0f});
    int left = static_cast<int>(std::lround(topLeft.x));
    int top = static_cast<int>(std::lround(topLeft.y));
    return {left, top, static_cast<int>(std::lround(bottomRight.x)) - left,
            static_cast<int>(std::lround(bottomRight.y)) - top};
}
}  // namespace

void DrawListPainter::Paint(const std::vector<DrawItem>& items, Vec2 targetSize) {
    ScreenMapping mapping = ScreenMapping::ForWindow(targetSize.x, targetSize.y);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kStripeColor.r, kStripeColor.g, kStripeColor.b,
                           kStripeColor.a);
    SDL_RenderClear(renderer_);
    SDL_Rect canvas = CanvasArea(mapping);
    SDL_RenderSetClipRect(renderer_, &canvas);
    for (const DrawItem& item : items) {
        if (item.kind == DrawKind::Label) {
            labels_.Draw(item, mapping);
        } else {
            PaintPicture(item, mapping);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    pictures_.EndFrame();
    labels_.EndFrame();
}

void DrawListPainter::PaintPicture(const DrawItem& item, const ScreenMapping& mapping) {
    Rect area = item.preserveAspect ? Fitted(item.rect, item.spriteSize) : item.rect;
    SDL_Texture* texture = nullptr;
    if (!item.sprite.empty()) {
        Vec2 pixelsPerUnit = PixelQuad::PixelsPerUnit(item.transform, mapping);
        texture =
            pictures_.Get(item.sprite, item.spriteSize, Vec2::Scale(area.Size(), pixelsPerUnit));
        if (texture == nullptr) {
            return;  // an unreadable picture draws nothing rather than a coloured block
        }
    }
    quads_.Draw(PixelQuad::Of(item.transform, area, mapping), texture, item.color);
}

}  // namespace engine
