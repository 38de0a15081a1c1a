#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Shows the French logo on a device that reports French, and the default logo elsewhere. It
// reads the device's language, not the one chosen for the texts.
class FrLogoActivator : public engine::Component {
  public:
    engine::Ref<engine::GameObject> fr_logo;
    engine::Ref<engine::GameObject> def_logo;

    void Start() override;
};

}  // namespace game
