#pragma once

#include <vector>

#include "game/setup/PlayerParameters.h"

namespace game {

// The seats that play a match are the filled ones: a picture and a name. The start button counts
// them and the match scene seats them, so both go by this count.
struct FilledSeats {
    int humans = 0;
    int bots = 0;

    int all() const { return humans + bots; }

    static FilledSeats Count(const std::vector<PlayerParameters*>& seats);
};

}  // namespace game
