#pragma once

#include <vector>

#include "engine/canvas/Label.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// When it is created, replaces the text of each plain interface label in `texts`, wherever the
// labels lie, by its translation.
class LocalisedUIInChildren : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Label>> texts;

    void Awake() override;
};

}  // namespace game
