#pragma once

#include "engine/core/Scene.h"

namespace content {

// The first scene, "Splash": the two splash pictures fade in and out one after the other, then
// the next scene of the build order opens. From here on the screen never sleeps.
void BuildSplashScene(engine::Scene& scene);

}  // namespace content
