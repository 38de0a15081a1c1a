/*
 * Walks two lists, switching animations off in one method and deactivating buttons in the other.
 * Empty references are skipped, the methods are independent of each other, and nothing here turns
 * either list back on.
 */
#include "game/ui/DisablingAllChangingAnchoredPositionAndScale.h"

#include "game/ui/ChangingAnchoredPositionAndScale.h"

namespace game {

void DisablingAllChangingAnchoredPositionAndScale::StopAllChangingAnchoredPositionAndScale() {
    for (const auto& animation : ChangingAnchoredPositionAndScaleWhichWillBeStopped) {
        if (animation) {
            animation->SetIsChangingPlacementNow(false);
        }
    }
}

void DisablingAllChangingAnchoredPositionAndScale::HideAllButtonsForThrowingDice() {
    for (const auto& button : ButtonsForThrowingDice) {
        if (button) {
            button->SetActive(false);
        }
    }
}

}  // namespace game
