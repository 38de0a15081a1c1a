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

// The game's help picture over the match: copies of the four seat panels where the real ones
// stand, in their colours (filled from the real ones each time it opens), a few lines on how a
// turn goes over the board, and a close button at `closePlace` (where the help button stands)
// that lets play go on. It keeps play frozen while shown. Built hidden.
HelpScreen BuildHelpScreen(const std::array<SeatPanel, 4>& seats,
                           const engine::RectTransform& closePlace,
                           game::SettingTimeScale& timeScale);

}  // namespace content
