#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/board/Square.h"

namespace game {

// The panel of a safe or start square: shown while any colour's slot holds a token.
class SafeSquareHandler : public engine::Component {
  public:
    engine::Ref<engine::GameObject> tokenDialog;
    engine::Ref<Square> square;
    std::vector<SafeSquare::SafeSlot> slots;
    std::vector<SafeSquare::SafeSlot> filledSlots;

    void Awake() override;
    // Refreshes filledSlots and shows the panel exactly while one of them is filled; the slots
    // move apart while more than one is filled.
    void SetSlotDialog();

  private:
    void ArrangeSlots() const;
};

}  // namespace game
