#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/LabelBase.h"
#include "engine/core/Component.h"
#include "game/setup/PlayerParameters.h"

namespace game {

// Puts a record's picture or name into the element an event names.
class ShowingPlayerParameters : public engine::Component {
  public:
    PlayerParameters* PlayerParametersToBeShown = nullptr;  // authored record

    void ShowSprite(engine::Image* image) const;
    void ShowText(engine::LabelBase* label) const;
};

}  // namespace game
