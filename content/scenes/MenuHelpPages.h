#pragma once

#include "content/scenes/MenuKit.h"
#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"
#include "game/ui/FlippingPages.h"
#include "vector"

namespace content {

struct HelpPages {
    engine::GameObject* root = nullptr;
    game::FlippingPages* pages = nullptr;
    std::vector<engine::Button*> closeButtons;
};

// The help pages of the selection screen and of the profile editor, each on its own canvas, all
// pages hidden.
HelpPages BuildSelectionHelp(const Look& look);
HelpPages BuildEditorHelp(const Look& look);

}  // namespace content
