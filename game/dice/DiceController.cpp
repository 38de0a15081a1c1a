/*
 * Moves the die between seat panels, switches the throw control and passes a finished throw's
 * value to the event manager. SetDicePanel comes before Toggle for a new seat, because the control
 * is found from the die's current parent. Emulate switches throwing off, then starts the throw,
 * whose value arrives later through AnnounceValue.
 */
#include "game/dice/DiceController.h"

#include <any>
#include <cstdint>

#include "engine/canvas/Button.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/EventManager.h"
#include "game/dice/NewDice.h"

namespace game {

namespace {
// The std::any holds exactly an int32_t, so a listener must cast it to that type.
void AnnounceValue(int32_t value) {
    EventManager::Instance()->TriggerEvent(EventTypes::DICE_ROLLED_COMPLETE, std::any(value));
}
}  // namespace

void DiceController::Awake() {
    engine::GameObject* background = engine::Find("BG");
    throwDice = background != nullptr ? background->GetComponent<engine::Button>() : nullptr;
    if (!throwDice) {
        engine::LogWarning("No button on an object named \"BG\"", this);
    }
    TakeDiceSprites();
}

void DiceController::TakeDiceSprites() {
    diceSprites.clear();
    for (size_t i = 0; i < kDiceSpriteCount && i < gameObject().childCount(); ++i) {
        diceSprites.emplace_back(gameObject().GetChild(i));
    }
    // All are hidden before the first is shown, whatever state they were in.
    for (const auto& sprite : diceSprites) {
        sprite->SetActive(false);
    }
    if (!diceSprites.empty()) {
        diceSprites.front()->SetActive(true);
    }
}

void DiceController::Emulate(bool /*isBotTurn*/) {
    Toggle(false);
    if (ThrowingDice) {
        ThrowingDice->ThrowDice(AnnounceValue);
    }
    if (throwDice) {
        // Listeners on this button last for one throw and must be added again for the next.
        throwDice->onClick.RemoveAllListeners();
    }
}

void DiceController::Toggle(bool status) {
    if (engine::GameObject* control = ThrowControl()) {
        control->SetActive(status);
    }
    if (throwDice) {
        throwDice->SetInteractable(status);
    }
}

engine::GameObject* DiceController::ThrowControl() const {
    engine::GameObject* parent = gameObject().parent();
    engine::GameObject* grandparent = parent != nullptr ? parent->parent() : nullptr;
    // Index 2 needs at least three children; with fewer there is no control, and Toggle skips it.
    if (grandparent == nullptr || grandparent->childCount() <= kThrowControlIndexInGrandparent) {
        return nullptr;
    }
    return grandparent->GetChild(kThrowControlIndexInGrandparent);
}

void DiceController::SetDicePanel(engine::GameObject* dicePanel) {
    gameObject().SetParent(dicePanel, false);
}

}  // namespace game
