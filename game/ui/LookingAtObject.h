#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Keeps its own object turned towards another after every frame's updates (also while play is
// frozen). In the plane of the screen the forward axis is the object's local x axis.
class LookingAtObject : public engine::Component {
  public:
    engine::Ref<engine::GameObject> ObjectToLookAt;

    void LateUpdate() override;
};

}  // namespace game
