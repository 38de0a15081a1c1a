#pragma once

#include "engine/core/GameObject.h"

namespace content {

// The classic board: a 15 × 15 cross with a 52-square track, RED, GREEN, YELLOW and BLUE
// clockwise, each with four base squares in its yard, a start square, a safe star eight squares
// on, a turn square two before its start, five home-column squares and its home. Builds it as
// "Board" under `parent`, drawn with the board picture, checks it, and returns it.
engine::GameObject* BuildClassicBoard(engine::GameObject& parent);

}  // namespace content
