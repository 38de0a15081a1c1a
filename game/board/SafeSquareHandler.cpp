/*
 * Recounts which slots hold tokens and sets the panel and the slot positions from that count,
 * starting afresh on each call.
 */
#include "game/board/SafeSquareHandler.h"

#include "game/board/SafeSlotHandler.h"
#include "game/board/TokenController.h"

namespace game {

void SafeSquareHandler::Awake() {
    square = GetComponent<Square>();
    if (square) {
        // Start squares use this record too, not the slots of startSquare.
        slots = square->safeSquare.slots;
    }
    SetSlotDialog();
}

void SafeSquareHandler::SetSlotDialog() {
    filledSlots.clear();
    for (const SafeSquare::SafeSlot& slot : slots) {
        if (slot.slotElement && TokenController::AnyTokenBelow(*slot.slotElement)) {
            filledSlots.push_back(slot);
        }
    }
    if (tokenDialog) {
        tokenDialog->SetActive(!filledSlots.empty());
    }
    ArrangeSlots();
}

void SafeSquareHandler::ArrangeSlots() const {
    // One filled slot stays centred; from two on, the slots move to their shared places, the empty
    // ones included.
    const bool shared = filledSlots.size() > 1;
    for (const SafeSquare::SafeSlot& slot : slots) {
        if (auto* handler =
                slot.slotElement ? slot.slotElement->GetComponent<SafeSlotHandler>() : nullptr) {
            handler->Arrange(shared);
        }
    }
}

}  // namespace game
