#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Raises OnEnabled each time it is enabled and OnDisabled each time it is disabled.
class EnableDisableEvents : public engine::Component {
  public:
    engine::Event<> OnEnabled;
    engine::Event<> OnDisabled;

    void OnEnable() override { OnEnabled.Invoke(); }
    void OnDisable() override { OnDisabled.Invoke(); }
};

}  // namespace game
