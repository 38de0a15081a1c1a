#pragma once

#include "engine/canvas/Image.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A press of its own button puts the button's picture into another image.
class CopyingSpriteOfButtonToAnotherImageOnClick : public engine::Component {
  public:
    engine::Ref<engine::Image> ImageWhichShouldGetSpriteOfThisButton;
    engine::Ref<engine::Image> ImageOfThisButton;  // the own image when unset

    void Awake() override;

  private:
    void CopyPicture();
};

}  // namespace game
