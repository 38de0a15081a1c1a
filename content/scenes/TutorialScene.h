#pragma once

#include "engine/core/Scene.h"

namespace content {

// "Tutorial", loaded on top of the current scene: ten pages walking through one turn (texts
// "tutorial.1" … "tutorial.10"), flipped with the previous and next buttons; the close button,
// or Finish on the last page, closes it again.
void BuildTutorialScene(engine::Scene& scene);

}  // namespace content
