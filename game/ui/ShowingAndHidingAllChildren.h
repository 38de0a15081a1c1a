#pragma once

#include "engine/core/Component.h"

namespace game {

// At creation, activates and deactivates each child in turn: every child runs its creation
// steps once and then starts hidden.
class ShowingAndHidingAllChildren : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace game
