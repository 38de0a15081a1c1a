#pragma once

#include "content/scenes/MenuKit.h"
#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"
#include "game/setup/DisplayingSpriteAndNameOfPlayer.h"
#include "game/setup/ForbiddingPlacingEmptyStringToInputField.h"
#include "game/setup/InputFieldForEditingNameOfThePlayer.h"
#include "game/setup/PlayerAndBotButtons.h"
#include "game/setup/SaveButtonOnPlayerSettingsScreen.h"
#include "game/setup/SettingsOfPlayer.h"

namespace content {

struct ProfileEditor {
    engine::GameObject* root = nullptr;
    game::SettingsOfPlayer* settings = nullptr;
    game::PlayerAndBotButtons* selector = nullptr;
    game::DisplayingSpriteAndNameOfPlayer* display = nullptr;
    game::InputFieldForEditingNameOfThePlayer* nameWriter = nullptr;
    game::ForbiddingPlacingEmptyStringToInputField* emptyNameGuard = nullptr;
    game::SaveButtonOnPlayerSettingsScreen* saveButton = nullptr;
    engine::Button* save = nullptr;
    engine::Button* erase = nullptr;
    engine::Button* avatar = nullptr;
    engine::Button* help = nullptr;
};

// The profile editor "PlayerSettingsPanel": the avatar to pick, the name input, the human/bot
// selector, Erase and Save, and its help button.
ProfileEditor BuildProfileEditor(const Look& look, engine::GameObject& canvas);

}  // namespace content
