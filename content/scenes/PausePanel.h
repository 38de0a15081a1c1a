#pragma once

#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"

namespace game {
class SettingTimeScale;
}

namespace content {

struct PausePanel {
    engine::GameObject* root = nullptr;
    engine::Button* resume = nullptr;
    engine::Button* home = nullptr;
    // Home asks first: the prompt "LeavePrompt" and its Yes, which leaves the match.
    engine::GameObject* leavePrompt = nullptr;
    engine::Button* leave = nullptr;
};

// The pause panel over the match: it keeps play frozen while shown, and offers Continue (which
// sets the time scale back to 1 through `timeScale`) and Home, which asks whether to leave the
// match before `leave` may be pressed. Built hidden.
PausePanel BuildPausePanel(game::SettingTimeScale& timeScale);

}  // namespace content
