#pragma once

#include "content/scenes/MenuKit.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Toggle.h"
#include "game/scenes/GameSpeedSwitch.h"
#include "game/setup/SmartBotsSwitch.h"
#include "game/ui/ButtonWithDifferentFunctional.h"

namespace content {

struct SettingsPanel {
    PopUp popUp;
    engine::Toggle* music = nullptr;
    engine::Image* soundSwitch = nullptr;
    game::ButtonWithDifferentFunctional* commentary = nullptr;
    game::SmartBotsSwitch* smartBots = nullptr;
    game::GameSpeedSwitch* speed = nullptr;
    engine::Button* back = nullptr;
};

// The settings pop-up "SettingsPanel": music, sound effects, commentary and smart bot switches,
// the game speed button and a Back button. Built hidden.
SettingsPanel BuildSettingsPanel(const Look& look);

}  // namespace content
