#pragma once

#include "engine/core/Component.h"

namespace game {

// On its first frame, translates the plain interface label on its own object whose text has
// several lines: it is looked up with a backslash in place of each line feed, and each backslash
// of the translation becomes a line feed.
class LocalisedMultilineUIText : public engine::Component {
  public:
    void Start() override;
};

}  // namespace game
