#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// At creation, makes its own rectangle the largest one of the given proportion that fits the
// area the canvas leaves it, centred.
class ChangingSizeOfImage : public engine::Component {
  public:
    engine::Ref<engine::GameObject> CanvasRectElement;
    // Width divided by height.
    float RatioOfWidthAndHeight = 1.0f;
    engine::Ref<engine::GameObject> ThisRectElement;

    void Awake() override;
};

}  // namespace game
