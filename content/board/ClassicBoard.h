#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/GameConfig.h"

namespace content {

// The classic board: a 15 × 15 cross with a 52-square track, RED, GREEN, YELLOW and BLUE
// clockwise, each with four base squares in its yard, a start square, a safe star eight squares
// on, a turn square two before its start, five home-column squares and its home. Builds it as
// "Board" under `parent`, drawn with the board picture, checks it, and returns it.
engine::GameObject* BuildClassicBoard(engine::GameObject& parent);

// Whether the classic board has a square of that name on which a token of `color` may stand:
// any track square, and that colour's base, home-column and home squares.
bool ClassicBoardHasSquareFor(const std::string& name, game::TokenColors color);

}  // namespace content
