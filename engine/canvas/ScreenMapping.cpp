/*
 * Fits the fixed reference canvas into a window and converts points between the two. ForWindow
 * derives scale and offset once; the conversions only read them, so a resized window needs a new
 * mapping.
 */
#include "engine/canvas/ScreenMapping.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"

namespace engine {

ScreenMapping ScreenMapping::ForWindow(float windowWidth, float windowHeight) {
    ScreenMapping mapping;
    mapping.windowSize = {windowWidth, windowHeight};
    // The tighter axis decides. A window twice the reference width at the reference height gives
    // scale 1 and side stripes of half the reference width. Negative sizes end at scale 0.
    mapping.scale = std::max(0.0f, std::min(windowWidth / Canvas::kReferenceWidth,
                                            windowHeight / Canvas::kReferenceHeight));
    mapping.offset = {(windowWidth - Canvas::kReferenceWidth * mapping.scale) * 0.5f,
                      (windowHeight - Canvas::kReferenceHeight * mapping.scale) * 0.5f};
    return mapping;
}

Vec2 ScreenMapping::WindowToCanvas(Vec2 windowPixel) const {
    // A window without area has scale 0, which would divide by zero below.
    if (scale <= 0.0f) {
        return {};
    }
    Vec2 fromTopLeft = (windowPixel - offset) / scale;
    return {fromTopLeft.x, Canvas::kReferenceHeight - fromTopLeft.y};
}

Vec2 ScreenMapping::CanvasToWindow(Vec2 canvasPoint) const {
    return {offset.x + canvasPoint.x * scale,
            offset.y + (Canvas::kReferenceHeight - canvasPoint.y) * scale};
}

bool ScreenMapping::IsOnCanvas(Vec2 windowPixel) const {
    Vec2 point = WindowToCanvas(windowPixel);
    // The scale test rejects the fallback point that WindowToCanvas returns for an empty window.
    // Points exactly on the edges count as inside.
    return scale > 0.0f && point.x >= 0.0f && point.x <= Canvas::kReferenceWidth &&
           point.y >= 0.0f && point.y <= Canvas::kReferenceHeight;
}

}  // namespace engine
