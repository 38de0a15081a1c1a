#pragma once

#include "engine/core/Component.h"

namespace game {

// Shortly after its first frame, moves its own object first among its siblings, so it is drawn
// behind them.
class SettingAsFirstSiblingWithDelay : public engine::Component {
  public:
    // Seconds of game time.
    float Delay = 0.1f;

    void SetAsFirstSibling() { gameObject().SetAsFirstSibling(); }

    void Start() override;
};

}  // namespace game
