#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"

namespace game {

// On a seat panel: on the first frame, a panel that still shows the placeholder picture (no
// seat was copied into it) hides itself. It must start after the seat copying.
class HidingDefaultHUD : public engine::Component {
  public:
    engine::Sprite DefaultProfileImage;

    void Start() override;
};

}  // namespace game
