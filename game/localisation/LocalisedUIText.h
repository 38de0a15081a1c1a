#pragma once

#include "engine/core/Component.h"

namespace game {

// On its first frame, replaces the text of the plain interface label on its own object by the
// translation of that text. In Arabic the translation is shaped for a left-to-right renderer and
// its lines are put back in reading order, so a wrapped text starts on the top line.
class LocalisedUIText : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game
