#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "game/presentation/Matching.h"

namespace game {

// The game scene's help picture: each time it is shown, the real seat panels are copied into it.
class InitializingPlayerHUDOnHelpScreenOnGameScene : public engine::Component {
  public:
    std::vector<Matching> MatchingsForCopyingData;

    void OnEnable() override;
};

}  // namespace game
