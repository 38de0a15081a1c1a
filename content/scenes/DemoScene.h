#pragma once

#include "engine/core/Scene.h"

// A small scene that shows the engine at work until the window exists: a routine that prints its
// timeline in game time and real time.
void BuildDemoScene(engine::Scene& scene);
