#pragma once

#include "engine/core/Component.h"

namespace game {

// Plays its scene at the stored game speed, and puts the world back to its own pace when the
// scene goes.
class ApplyingGameSpeed : public engine::Component {
  public:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace game
