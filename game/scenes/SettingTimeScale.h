#pragma once

#include "engine/core/Component.h"

namespace game {

// Unfreezes a scene that the previous scene left frozen; buttons call SetTimeScale.
class SettingTimeScale : public engine::Component {
  public:
    void Awake() override { SetTimeScale(1.0f); }
    void SetTimeScale(float newTimeScale);
};

}  // namespace game
