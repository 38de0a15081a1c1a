/*
 * Listens to its own button's click and answers by making it non-interactable; nothing here
 * reverses that, and an object without a Button is left alone.
 */
#include "game/ui/ButtonWhichCanBePressedOnlyOnce.h"

#include "engine/canvas/Button.h"

namespace game {

void ButtonWhichCanBePressedOnlyOnce::Start() {
    ThisButton = GetComponent<engine::Button>();
    if (ThisButton) {
        ThisButton->onClick.AddListener(this, &ButtonWhichCanBePressedOnlyOnce::DisableButton);
    }
}

void ButtonWhichCanBePressedOnlyOnce::DisableButton() {
    if (ThisButton) {
        ThisButton->SetInteractable(false);
    }
}

}  // namespace game
