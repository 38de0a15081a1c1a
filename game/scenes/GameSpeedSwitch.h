#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The settings panel's game speed button: each press takes the next speed (normal, fast,
// fastest, then normal again) and stores it; the label of the stored speed is the one shown.
class GameSpeedSwitch : public engine::Component {
  public:
    // One label per speed, normal first.
    std::vector<engine::Ref<engine::GameObject>> LevelLabels;

    void OnEnable() override;
    // Bound to the button.
    void NextSpeed();

  private:
    void ShowStored();
};

}  // namespace game
