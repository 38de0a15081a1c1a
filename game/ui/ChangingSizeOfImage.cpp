/*
 * Fits a rectangle of fixed proportion into the available area once, at creation; without a canvas
 * reference the rectangle is left as authored.
 */
#include "game/ui/ChangingSizeOfImage.h"

namespace game {

void ChangingSizeOfImage::Awake() {
    ThisRectElement = &gameObject();
    if (!CanvasRectElement) {
        return;
    }
    engine::RectTransform& rect = ThisRectElement->transform();
    // Read before the anchors change, because sizeDelta is relative to them.
    engine::Vec2 available = CanvasRectElement->transform().sizeDelta() + rect.sizeDelta();
    rect.SetAnchorMin({0.5f, 0.5f});
    rect.SetAnchorMax({0.5f, 0.5f});
    rect.SetAnchoredPosition({});
    float ratio = RatioOfWidthAndHeight;
    // With ratio 2, an area of 1000 by 400 is limited by height and gives 800 by 400; 600 by 400
    // is limited by width and gives 600 by 300.
    if (available.x / ratio > available.y) {
        rect.SetSizeDelta({ratio * available.y, available.y});
    } else {
        rect.SetSizeDelta({available.x, available.x / ratio});
    }
}

}  // namespace game
