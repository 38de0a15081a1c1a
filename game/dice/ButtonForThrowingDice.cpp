/*
 * Connects the button on its own object to the scene's DiceController, which is looked up again at
 * each press.
 */
#include "game/dice/ButtonForThrowingDice.h"

#include "engine/canvas/Button.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/dice/DiceController.h"

namespace game {

namespace {
void ThrowTheScenesDice() {
    if (auto* dice = engine::FindObjectOfType<DiceController>()) {
        dice->Emulate(false);
    }
}
}  // namespace

void ButtonForThrowingDice::Awake() {
    // A second Awake would add the listener again, and one press would then call Emulate twice.
    if (!IsItFirstTime) {
        return;
    }
    IsItFirstTime = false;
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick.AddListener(ThrowTheScenesDice);
    } else {
        engine::LogWarning("ButtonForThrowingDice sits on an object without a button", this);
    }
}

}  // namespace game
