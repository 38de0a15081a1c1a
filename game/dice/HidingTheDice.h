#pragma once

#include "engine/core/Component.h"

namespace game {

// Hides the image on its object whenever the object is enabled, until the die has been put back
// at its starting point.
class HidingTheDice : public engine::Component {
  public:
    void OnEnable() override;
};

}  // namespace game
