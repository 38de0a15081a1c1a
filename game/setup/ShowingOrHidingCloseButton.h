#pragma once

#include "engine/core/Component.h"
#include "game/setup/PlayerParameters.h"

namespace game {

// On a seat's remove button: shows the button only while the seat has a picture.
class ShowingOrHidingCloseButton : public engine::Component {
  public:
    PlayerParameters* ParametersOfThisPlayer = nullptr;  // the seat record

    // Once, shortly after the first frame, when the seat displays have settled.
    void Start() override;

    void ShowOrHide();
};

}  // namespace game
