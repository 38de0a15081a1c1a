#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// Makes its own button non-interactable after its first tap: it works once per appearance of
// the scene.
class ButtonWhichCanBePressedOnlyOnce : public engine::Component {
  public:
    engine::Ref<engine::Button> ThisButton;

    void Start() override;

  private:
    void DisableButton();
};

}  // namespace game
