#pragma once

#include "content/scenes/MenuKit.h"
#include "engine/canvas/Button.h"

namespace content {

struct QuitPrompt {
    PopUp popUp;
    engine::Button* yes = nullptr;
};

// The quit prompt "QuitPanel" over everything, with Yes and No. Built hidden.
QuitPrompt BuildQuitPrompt(const Look& look);

}  // namespace content
