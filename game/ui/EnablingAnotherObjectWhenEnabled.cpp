/*
 * Activates the linked object on enabling; disabling does not undo it.
 */
#include "game/ui/EnablingAnotherObjectWhenEnabled.h"

namespace game {

void EnablingAnotherObjectWhenEnabled::OnEnable() {
    if (ObjectToBeEnabled) {
        ObjectToBeEnabled->SetActive(true);
    }
}

}  // namespace game
