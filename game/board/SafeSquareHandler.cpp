#include "game/board/SafeSquareHandler.h"

#include "game/board/TokenController.h"

namespace game {

void SafeSquareHandler::Awake() {
    square = GetComponent<Square>();
    if (square) {
        slots = square->safeSquare.slots;
    }
    SetSlotDialog();
}

void SafeSquareHandler::SetSlotDialog() {
    filledSlots.clear();
    for (const SafeSquare::SafeSlot& slot : slots) {
        if (slot.slotElement && !TokenController::TokensBelow(*slot.slotElement).empty()) {
            filledSlots.push_back(slot);
        }
    }
    if (tokenDialog) {
        tokenDialog->SetActive(!filledSlots.empty());
    }
}

}  // namespace game
