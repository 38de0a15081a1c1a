#pragma once

#include "engine/core/Component.h"

namespace game {

// On its first frame, replaces the text of the world-space label on its own object by the
// translation of that text.
class LocalisedWorldText : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game
