#pragma once

#include "engine/canvas/Button.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Runs a button's press handlers from an event, whether or not the button takes presses now.
class InvokeMethodForButton : public engine::Component {
  public:
    engine::Ref<engine::Button> ThisButton;

    void Invoke();
};

}  // namespace game
