#pragma once

#include <cstdint>

namespace game {

// The six match events on the bus.
enum class EventTypes : int32_t {
    GAME_START = 0,
    GAME_END = 1,
    DICE_ROLLED_COMPLETE = 2,
    TOKEN_STARTS_MOVING = 3,
    TURN_BONUS = 4,
    TURN_OVER = 5,
};

}  // namespace game
