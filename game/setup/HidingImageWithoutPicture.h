#pragma once

#include "engine/core/Component.h"

namespace game {

// Keeps its own image transparent while it shows no picture and opaque while it shows one, so
// that an empty avatar image never draws as a plain rectangle.
class HidingImageWithoutPicture : public engine::Component {
  public:
    void LateUpdate() override;
};

}  // namespace game
