#pragma once

#include "engine/core/Scene.h"

namespace content {

// The menu scene, "Menu": the main buttons (play, settings, tutorial, quit); the selection
// screen with the four seats, the profile chooser, the remove buttons, the human profiles to
// edit and the start button; the profile editor with its avatar grid, name input, human/bot
// selector, save and erase; the sound and commentary settings; the quit prompt; the help pages
// of the selection screen and of the editor. It loads and saves every profile record, and the
// first opening of the selection screen opens the editor for the first human profile.
//
// Interface texts are plain labels showing their localisation key, each on an object whose
// name ends in "Text"; labels that show a player's name are named "...Name" instead.
void BuildMenuScene(engine::Scene& scene);

}  // namespace content
