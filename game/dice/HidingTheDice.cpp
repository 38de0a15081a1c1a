/*
 * Disables the Image component but not its object, which stays active.
 */
#include "game/dice/HidingTheDice.h"

#include "engine/canvas/Image.h"

namespace game {

void HidingTheDice::OnEnable() {
    if (auto* image = GetComponent<engine::Image>()) {
        image->SetEnabled(false);
    }
}

}  // namespace game
