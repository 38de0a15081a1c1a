#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps its own object upright on screen after every frame's updates, however its parents
// turn: a mark on a turning picture that must read the same at every angle.
class KeepingUpright : public engine::Component {
  public:
    void LateUpdate() override;
};

}  // namespace game
