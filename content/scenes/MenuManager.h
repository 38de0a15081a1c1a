#pragma once

#include "engine/core/GameObject.h"
#include "game/audio/SettingsHandler.h"
#include "game/audio/TurningSoundOnOff.h"
#include "game/presentation/SavingSetingsOfComments.h"
#include "game/scenes/BackButtonInMenuScene.h"
#include "game/scenes/MenuController.h"
#include "game/scenes/Quitting.h"
#include "game/setup/ContinuingSavedMatch.h"
#include "game/setup/OpeningProfileEditor.h"
#include "game/setup/SavingPlayerParameters.h"
#include "game/tutorial/OpeningAndClosingTutorial.h"

namespace content {

struct MenuManager {
    engine::GameObject* object = nullptr;
    game::SavingPlayerParameters* profiles = nullptr;
    game::MenuController* controller = nullptr;
    game::ContinuingSavedMatch* continuing = nullptr;
    game::OpeningAndClosingTutorial* tutorial = nullptr;
    game::Quitting* quitting = nullptr;
    game::BackButtonInMenuScene* backKey = nullptr;
    game::OpeningProfileEditor* editorOpener = nullptr;
    game::SettingsHandler* soundSettings = nullptr;
    game::TurningSoundOnOff* soundSwitch = nullptr;
    game::SavingSetingsOfComments* commentarySetting = nullptr;
};

// The menu's logic without a look, on one object "MenuManager" created first: the records are
// loaded before the bot names are translated, and the sound settings are read before the music
// starts.
MenuManager BuildMenuManager();

}  // namespace content
