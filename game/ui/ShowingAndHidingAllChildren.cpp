#include "game/ui/ShowingAndHidingAllChildren.h"

namespace game {

void ShowingAndHidingAllChildren::Awake() {
    // A copy: a child's creation steps may change the children.
    auto children = gameObject().children();
    for (const auto& child : children) {
        child->SetActive(true);
        child->SetActive(false);
    }
}

}  // namespace game
