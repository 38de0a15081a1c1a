#pragma once

#include "engine/core/SceneManager.h"

namespace content {

// Adds the game's scenes to the build list, in build order.
void RegisterScenes(engine::SceneManager& scenes);

}  // namespace content
