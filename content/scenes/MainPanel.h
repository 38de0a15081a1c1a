#pragma once

#include "content/scenes/MenuKit.h"
#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"

namespace content {

struct MainPanel {
    engine::GameObject* root = nullptr;
    engine::Button* continueMatch = nullptr;  // shown only while a saved match exists
    engine::Button* play = nullptr;
    engine::Button* settings = nullptr;
    engine::Button* tutorial = nullptr;
    engine::Button* quit = nullptr;
};

// The menu's first screen: the logo and the Continue, Play, Settings, Tutorial and Quit buttons.
MainPanel BuildMainPanel(const Look& look, engine::GameObject& canvas);

}  // namespace content
