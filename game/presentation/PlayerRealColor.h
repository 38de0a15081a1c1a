#pragma once

#include "engine/canvas/Color.h"
#include "game/core/GameConfig.h"

namespace game {

// The colour in which a token colour is shown on the match screen.
struct PlayerRealColor {
    TokenColors tokenColor = TokenColors::RED;
    engine::Color color;
};

}  // namespace game
