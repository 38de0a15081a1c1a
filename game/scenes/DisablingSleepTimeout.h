#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps the screen from dimming and sleeping for the rest of the run, from its creation on.
class DisablingSleepTimeout : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace game
