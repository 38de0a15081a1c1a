#pragma once

#include "engine/core/Scene.h"

namespace content {

// "Logo": the game's logo above the studio's, or above the French publisher's on a device that
// reports French; after three seconds the next scene of the build order opens.
void BuildLogoScene(engine::Scene& scene);

}  // namespace content
