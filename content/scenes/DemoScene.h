#pragma once

#include "engine/core/Scene.h"

// A small scene that shows the window at work until the game's own scenes exist: the
// backdrop, the logo, a line of text and a button that logs its presses.
void BuildDemoScene(engine::Scene& scene);
