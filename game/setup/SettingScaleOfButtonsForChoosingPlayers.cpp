/*
 * Scales equal elements down when the distance between the first two is smaller than one element.
 * The first pair stands for the whole list, so the spacing must be even. FitElements sets an
 * absolute scale, so its second run from Start does not shrink the elements twice.
 */
#include "game/setup/SettingScaleOfButtonsForChoosingPlayers.h"

#include "engine/canvas/Canvas.h"

namespace game {

namespace {
float Along(AxisWithoutZ axis, engine::Vec2 value) {
    return axis == AxisWithoutZ::X ? value.x : value.y;
}
}  // namespace

void SettingScaleOfButtonsForChoosingPlayers::Start() {
    FitElements();
    Invoke([this] { FitElements(); }, 0.1f);
}

void SettingScaleOfButtonsForChoosingPlayers::FitElements() {
    const auto& elements = SameElementsWhichScaleWillBeSet;
    if (elements.size() < 2 || !elements[0] || !elements[1]) {
        return;
    }
    // Brings the layout up to date before positions and sizes are read from it.
    engine::Canvas::ForceUpdateCanvases();
    const engine::RectTransform& first = elements[0]->transform();
    float gap = Along(OrderOfElements, elements[1]->transform().anchoredPosition()) -
                Along(OrderOfElements, first.anchoredPosition());
    if (ShouldSizeOfOneElementBeCalculated) {
        SizeOfOneElement = Along(OrderOfElements, first.sizeDelta());
    }
    if (SizeOfOneElement <= gap) {
        return;
    }
    // With a size of 100, a gap of 80 and a decrease of 0.1 the scale is 0.8 - 0.1 = 0.7, which
    // leaves 10 units between neighbours. The gap must exceed DecreaseOfSize times the size, or
    // the scale is not positive.
    float scale = gap / SizeOfOneElement - DecreaseOfSize;
    for (const auto& element : elements) {
        if (element) {
            element->transform().SetLocalScale({scale, scale});
        }
    }
}

}  // namespace game
