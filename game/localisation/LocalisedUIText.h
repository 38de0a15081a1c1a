#pragma once

#include "engine/core/Component.h"

namespace game {

// On its first frame, replaces the text of the plain interface label on its own object by the
// translation of that text. The label keeps the translation as written: in Arabic it is shaped
// where it is drawn, line by line after breaking, so a wrapped text starts on the top line.
class LocalisedUIText : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game
