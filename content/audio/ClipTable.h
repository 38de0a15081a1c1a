#pragma once

#include <vector>

#include "game/audio/Clip.h"

namespace content {

// The sound service's clip table: a row for every sound the game names, each read from
// assets/sounds.
std::vector<game::Clip> ClipTable();

}  // namespace content
