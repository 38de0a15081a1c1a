#include "game/ui/SettingAsFirstSiblingWithDelay.h"

namespace game {

// The delayed call dies with the component, so `this` cannot dangle.
void SettingAsFirstSiblingWithDelay::Start() {
    Invoke([this] { SetAsFirstSibling(); }, Delay, "SetAsFirstSibling");
}

}  // namespace game
