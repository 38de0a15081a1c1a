#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps play frozen while its object is active: after every frame's updates it sets the time
// scale back to 0.
class SettingPauseAfterEachFrame : public engine::Component {
  public:
    void LateUpdate() override;
};

}  // namespace game
