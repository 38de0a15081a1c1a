/*
 * Records the positions a horizontal layout gave the children, then reverses the sibling order
 * while the children stay in place. Positions are read while the layout is on and restored once it
 * is off; reversing earlier would let the layout place the children in the new order.
 */
#include "game/ui/ReorderingHorizontalLayoutGroup.h"

#include <utility>
#include <vector>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/HorizontalLayoutGroup.h"

namespace game {

void ReorderingHorizontalLayoutGroup::Start() {
    std::vector<std::pair<engine::Ref<engine::GameObject>, engine::Vec2>> placed;
    for (const auto& child : gameObject().children()) {
        engine::Canvas::ForceUpdateCanvases();
        placed.emplace_back(child.get(), child->transform().anchoredPosition());
    }
    if (auto* layout = GetComponent<engine::HorizontalLayoutGroup>()) {
        layout->SetEnabled(false);
    }
    for (const auto& [child, position] : placed) {
        if (child) {
            child->transform().SetAnchoredPosition(position);
        }
    }
    ReverseChildren();
}

void ReorderingHorizontalLayoutGroup::ReverseChildren() {
    size_t count = gameObject().childCount();
    // Moves the last child to place i on each pass: A B C becomes C A B, then C B A, and the last
    // pass changes nothing.
    for (size_t i = 0; i < count; ++i) {
        gameObject().GetChild(count - 1)->SetSiblingIndex(static_cast<int>(i));
    }
}

}  // namespace game
