/*
 * Creates the one object that carries the menu's game logic and sets the fields that need no
 * widgets. Components are added in a deliberate order, and some take pointers to earlier ones,
 * such as the picture lookup and the menu controller. The returned struct hands the components to
 * the scene builder, which connects them to buttons and panels once those exist.
 */
#include "content/scenes/MenuManager.h"

#include "content/board/ClassicBoard.h"
#include "content/profiles/Profiles.h"
#include "content/scenes/MenuKit.h"
#include "engine/audio/AudioClip.h"
#include "game/scenes/PauseState.h"
#include "game/scenes/SettingTimeScale.h"
#include "game/setup/GettingSpriteByNameIfItIsInRegister.h"
#include "game/setup/TranslatingNames.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

namespace {
void AddBotNameTranslation(GameObject& object) {
    auto* translating = object.AddComponent<game::TranslatingNames>();
    // The seat records and the bot profiles go into separate lists: the first are translated from
    // their current names, the second by their picture.
    translating->ProfilesWhichShouldBeTranslatedFromCurrentNames.assign(SeatRecords().begin(),
                                                                        SeatRecords().end());
    translating->ProfilesWhichShouldBeTranslatedFromSpecificNamesWhichDependOnProfileImage =
        BotProfiles();
    // The two lists are matched by index, so both grow in the same step: index 1 pairs
    // "avatar_robot_02" with "Lucky Dice". A new bot needs an entry in both arrays.
    for (size_t i = 0; i < kBotPictures.size(); ++i) {
        translating->PossibleProfileImages.push_back(engine::Sprite::Load(kBotPictures[i]));
        translating->NamesForAppropriateProfileImages.emplace_back(kBotNameKeys[i]);
    }
}
}  // namespace

MenuManager BuildMenuManager() {
    MenuManager manager;
    manager.object = GameObject::Create("MenuManager");
    GameObject& object = *manager.object;
    object.AddComponent<game::SettingTimeScale>();
    object.AddComponent<game::PauseState>();
    // One lookup over the picture register serves both the saved profiles and the continued match,
    // so both resolve picture names alike.
    auto* lookup = object.AddComponent<game::GettingSpriteByNameIfItIsInRegister>();
    lookup->StoringRegisterOfSpritesForSaving = &PictureRegister();
    manager.profiles = object.AddComponent<game::SavingPlayerParameters>();
    manager.profiles->ProfilesToBeSaved = PersistedRecords();
    manager.profiles->GettingSpriteByNameIfItIsInRegister = lookup;
    // Must stay after the profiles component, which loads the records this one translates.
    AddBotNameTranslation(object);
    manager.controller = object.AddComponent<game::MenuController>();
    manager.continuing = object.AddComponent<game::ContinuingSavedMatch>();
    // The function itself is handed over, not a result, so the saved match can be checked against
    // the classic board.
    manager.continuing->SquareFits = ClassicBoardHasSquareFor;
    manager.continuing->SeatRecords.assign(SeatRecords().begin(), SeatRecords().end());
    manager.continuing->Pictures = lookup;
    manager.continuing->MenuController = manager.controller;
    // From here on most components are added bare; their buttons and panels are set in the scene
    // builder's wiring functions.
    manager.tutorial = object.AddComponent<game::OpeningAndClosingTutorial>();
    manager.quitting = object.AddComponent<game::Quitting>();
    manager.backKey = object.AddComponent<game::BackButtonInMenuScene>();
    manager.editorOpener = object.AddComponent<game::OpeningProfileEditor>();
    manager.editorOpener->Seats.assign(SeatRecords().begin(), SeatRecords().end());
    manager.soundSettings = object.AddComponent<game::SettingsHandler>();
    manager.soundSettings->MenuMusic = engine::AudioClip::Load("menu_bg");
    manager.soundSwitch = object.AddComponent<game::TurningSoundOnOff>();
    manager.commentarySetting = object.AddComponent<game::SavingSetingsOfComments>();
    return manager;
}

}  // namespace content
