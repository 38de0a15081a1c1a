#pragma once

#include "engine/core/Component.h"

namespace game {

// On a seat's throw button: a press throws the scene's die.
class ButtonForThrowingDice : public engine::Component {
  public:
    bool IsItFirstTime = true;

    void Awake() override;
};

}  // namespace game
