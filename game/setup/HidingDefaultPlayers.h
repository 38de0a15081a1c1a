#pragma once

#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"

namespace game {

// In a match without bots, hides the entry (two levels up) whose image shows a default player.
class HidingDefaultPlayers : public engine::Component {
  public:
    std::vector<engine::Sprite> SpritesOfDefaultPlayer;

    void Start() override;
};

}  // namespace game
