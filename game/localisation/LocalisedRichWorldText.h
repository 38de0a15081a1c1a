#pragma once

#include "engine/core/Component.h"

namespace game {

// On its first frame, replaces the text of the world-space rich-text label on its own object by the
// translation of that text.
class LocalisedRichWorldText : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game
