#pragma once

#include "engine/core/Component.h"

namespace game {

// On its first frame, replaces the text of the interface rich-text label (the right-to-left one
// included) on its own object by the translation of that text.
class LocalisedRichUIText : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game
