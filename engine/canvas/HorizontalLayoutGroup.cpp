/*
 * Lays out a row in two passes: the first totals the children's widths, the second places them
 * from the aligned start.
 */
#include "engine/canvas/HorizontalLayoutGroup.h"

#include <vector>

#include "engine/canvas/CanvasSystem.h"

namespace engine {

void HorizontalLayoutGroup::SetLayoutHorizontal() {
    std::vector<RectTransform*> placed;
    float contentWidth = 0.0f;
    for (const auto& child : gameObject().children()) {
        if (child->activeSelf() && !child->IsDestroyed()) {
            placed.push_back(&child->transform());
            contentWidth += child->transform().Size().x;
        }
    }
    if (placed.empty()) {
        return;
    }
    contentWidth += spacing * static_cast<float>(placed.size() - 1);
    Rect area = transform().rect();
    float innerWidth = area.width - padding.left - padding.right;
    float innerHeight = area.height - padding.top - padding.bottom;
    // With inner width 460, left padding 20, content 300 and a fraction of 0.5, the row starts at
    // 20 + 80 = 100. Content wider than the inside makes the remainder negative.
    float x = padding.left + (innerWidth - contentWidth) * HorizontalFraction(childAlignment);
    for (RectTransform* child : placed) {
        Vec2 size = child->Size();
        float fromTop =
            padding.top + (innerHeight - size.y) * VerticalFractionFromTop(childAlignment);
        child->SetAnchorMin({0.0f, 1.0f});
        child->SetAnchorMax({0.0f, 1.0f});
        // Sets again the size measured before the anchors changed.
        child->SetSize(size);
        // Converts the child's top-left corner to its pivot; y is negative because it runs down
        // from the top anchor.
        child->SetAnchoredPosition(
            {x + child->pivot().x * size.x, -(fromTop + (1.0f - child->pivot().y) * size.y)});
        x += size.x + spacing;
    }
}

void HorizontalLayoutGroup::OnEnable() {
    CanvasSystem::Get().AddLayoutGroup(*this);
}

void HorizontalLayoutGroup::OnDisable() {
    CanvasSystem::Get().RemoveLayoutGroup(*this);
}

}  // namespace engine
