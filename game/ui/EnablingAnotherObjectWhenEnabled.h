#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Activates another object each time it is enabled.
class EnablingAnotherObjectWhenEnabled : public engine::Component {
  public:
    engine::Ref<engine::GameObject> ObjectToBeEnabled;

    void OnEnable() override;
};

}  // namespace game
