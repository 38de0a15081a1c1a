#pragma once

#include <array>

#include "content/scenes/SeatPanel.h"
#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"

namespace game {
class SettingTimeScale;
}

namespace content {

struct HelpScreen {
    engine::GameObject* root = nullptr;
    engine::Button* close = nullptr;
};

// The game's help picture over the match: copies of the four seat panels (filled from the real
// ones each time it opens), a few lines on how a turn goes, and a close button that lets play
// go on. It keeps play frozen while shown. Built hidden.
HelpScreen BuildHelpScreen(const std::array<SeatPanel, 4>& seats,
                           game::SettingTimeScale& timeScale);

}  // namespace content
