#pragma once

#include "engine/core/Scene.h"

namespace content {

// "Language": one button for every language whose text file ships, each showing the language's
// own name; a tap loads that language and opens the next scene of the build order.
void BuildLanguageScene(engine::Scene& scene);

}  // namespace content
