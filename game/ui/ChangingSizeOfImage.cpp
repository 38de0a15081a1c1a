#include "game/ui/ChangingSizeOfImage.h"

namespace game {

void ChangingSizeOfImage::Awake() {
    ThisRectElement = &gameObject();
    if (!CanvasRectElement) {
        return;
    }
    engine::RectTransform& rect = ThisRectElement->transform();
    engine::Vec2 available = CanvasRectElement->transform().sizeDelta + rect.sizeDelta;
    rect.anchorMin = {0.5f, 0.5f};
    rect.anchorMax = {0.5f, 0.5f};
    rect.anchoredPosition = {};
    float ratio = RatioOfWidthAndHeight;
    if (available.x / ratio > available.y) {
        rect.sizeDelta = {ratio * available.y, available.y};
    } else {
        rect.sizeDelta = {available.x, available.x / ratio};
    }
}

}  // namespace game
