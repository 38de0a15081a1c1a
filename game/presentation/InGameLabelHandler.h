#pragma once

#include "engine/core/Component.h"

namespace game {

// The bonus label: removes its own object after two seconds of game time, so a label raised
// during a freeze stays until two seconds after play goes on.
class InGameLabelHandler : public engine::Component {
  public:
    static constexpr float kLifetimeInSeconds = 2.0f;

    void Awake() override;

  private:
    engine::Routine DestroyAfterLifetime();
};

}  // namespace game
