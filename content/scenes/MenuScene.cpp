/*
 * Builds the whole menu and connects its parts. BuildMenuScene first creates the logic object and
 * the sounds, then each screen and pop-up, and gathers the results in a Menu. The Wire functions
 * then join widgets to components and to each other, which is why they run only after everything
 * is built. Last, the screens that should not show at the start are hidden and the label keys are
 * localised.
 */
#include "content/scenes/MenuScene.h"

#include <functional>
#include <vector>

#include "content/audio/SoundService.h"
#include "content/kit/UiKit.h"
#include "content/profiles/Profiles.h"
#include "content/scenes/AvatarGrid.h"
#include "content/scenes/MainPanel.h"
#include "content/scenes/MenuHelpPages.h"
#include "content/scenes/MenuKit.h"
#include "content/scenes/MenuManager.h"
#include "content/scenes/ProfileChooser.h"
#include "content/scenes/ProfileEditor.h"
#include "content/scenes/QuitPrompt.h"
#include "content/scenes/SelectionScreen.h"
#include "content/scenes/SettingsPanel.h"
#include "game/audio/SoundHandler.h"

namespace content {

namespace {
using engine::GameObject;

// ---------------------------------------------------------------------------------------------
// Wiring between the parts.

struct Menu {
    // Menu is a local of BuildMenuScene and is gone when the scene is built, so listeners must
    // copy the pointers they need and never keep a reference to it.
    MenuManager manager;
    MainPanel main;
    SelectionScreen selection;
    ProfileEditor editor;
    ProfileChooser chooser;
    AvatarGrid avatarGrid;
    HelpPages selectionHelp;
    HelpPages editorHelp;
    SettingsPanel settings;
    QuitPrompt quit;
};

void WireMainPanel(const Menu& menu) {
    const MainPanel& main = menu.main;
    // The component gets the button's whole object, not just the Button, while the click goes the
    // other way, from the button to Continue.
    menu.manager.continuing->ContinueButton = &main.continueMatch->gameObject();
    main.continueMatch->onClick.AddAuthoredListener(menu.manager.continuing,
                                                    &game::ContinuingSavedMatch::Continue);
    // Both screens share one canvas, so play has to hide the main panel as well as show the
    // selection; the back button below does the reverse.
    main.play->onClick.AddAuthoredListener(Showing(main.root, false));
    main.play->onClick.AddAuthoredListener(Showing(menu.selection.root, true));
    main.settings->onClick.AddAuthoredListener(Showing(menu.settings.popUp.root, true));
    // On top of the menu, with the menu's canvases and back key off until it closes.
    main.tutorial->onClick.AddAuthoredListener(menu.manager.tutorial,
                                               &game::OpeningAndClosingTutorial::OpenTutorial);
    main.quit->onClick.AddAuthoredListener(Showing(menu.quit.popUp.root, true));
    menu.quit.yes->onClick.AddAuthoredListener(menu.manager.quitting, &game::Quitting::Quit);
}

void WireSelectionScreen(const Menu& menu) {
    const SelectionScreen& selection = menu.selection;
    selection.back->onClick.AddAuthoredListener(Showing(selection.root, false));
    selection.back->onClick.AddAuthoredListener(Showing(menu.main.root, true));
    for (const SelectionSeat& seat : selection.seats) {
        // All seats share the one chooser pop-up.
        seat.button->ChoosingPlayersFromExistingProfiles = menu.chooser.chooser;
    }
    // The bots of the match play the kind the settings chose.
    selection.start->gameObject().GetComponent<engine::Button>()->onClick.AddAuthoredListener(
        [seats = std::vector<game::PlayerParameters*>(SeatRecords().begin(), SeatRecords().end())] {
            game::SmartBotsSwitch::SeatBotsOfTheChosenKind(seats);
        });
    game::StartGameButton& start = *selection.start;
    start.MenuController = menu.manager.controller;
    start.SavingPlayerParameters = menu.manager.profiles;

    game::RulesButton& rules = *selection.rules;
    // Sample players for seats two to four while help is open; the first seat gets none. The flag
    // is true only for the entry with a bot's picture and name, both taken from index 1 so that
    // they match.
    rules.SecondPlayerDataToBeShown = {engine::Sprite::Load("avatar_14"), "Player 2", false};
    rules.ThirdPlayerDataToBeShown = {engine::Sprite::Load(kBotPictures[1]), kBotNameKeys[1], true};
    rules.FourthPlayerDataToBeShown = {engine::Sprite::Load("avatar_09"), "Player 4", false};
    // Seats count from 0, so the second player is seats[1]; the screen must have at least four
    // seats.
    rules.DisplayingSecondPlayer = selection.seats[1].display;
    rules.DisplayingThirdPlayer = selection.seats[2].display;
    rules.DisplayingFourthPlayer = selection.seats[3].display;
    rules.FlippingPagesWithHelpBlocks = menu.selectionHelp.pages;
    // Added before the listener that opens the pages, so the sample players are set up first.
    selection.help->onClick.AddAuthoredListener(&rules,
                                                &game::RulesButton::DisplayDataForHelpScreen);
    selection.help->onClick.AddAuthoredListener(menu.selectionHelp.pages,
                                                &game::FlippingPages::EnableFlipping);
    for (engine::Button* close : menu.selectionHelp.closeButtons) {
        // Each page has its own close button, so all of them need this listener; otherwise closing
        // from the second page would leave the sample players in the seats.
        close->onClick.AddAuthoredListener(&rules, &game::RulesButton::DisplayRealData);
    }
}

// Used by the profile buttons and by the first opening of the selection screen, so both open the
// editor the same way. The opener is checked at each call, but the profile is a plain pointer, so
// its record must outlive the listener.
std::function<void()> OpeningEditorFor(const Menu& menu, game::PlayerParameters* profile) {
    return [opener = engine::Ref<game::OpeningProfileEditor>(menu.manager.editorOpener), profile] {
        if (opener) {
            opener->OpenFor(profile);
        }
    };
}

void WireEditor(const Menu& menu) {
    const ProfileEditor& editor = menu.editor;
    game::OpeningProfileEditor& opener = *menu.manager.editorOpener;
    // The opener is the link between records and editor: it gets the editor's widgets, the avatar
    // grid and both screens here, before any listener can call it.
    opener.SettingsOfPlayer = editor.settings;
    opener.ChoosingAvatar = menu.avatarGrid.choosing;
    opener.DisplayOfEditedPlayer = editor.display;
    opener.NameInput = editor.nameWriter;
    opener.PlayerAndBotButtons = editor.selector;
    opener.PlayerSettingsPanel = editor.root;
    opener.PlayerSelectionPanel = menu.selection.root;
    for (size_t i = 0; i < kHumanProfileCount; ++i) {
        // Button i edits human profile i, so the selection screen must list its profile buttons in
        // the order of HumanProfiles.
        menu.selection.profiles[i]->onClick.AddAuthoredListener(
            OpeningEditorFor(menu, HumanProfiles()[i]));
    }
    menu.selection.firstOpening->LoadingSettingsOfFirstPlayer.AddAuthoredListener(
        OpeningEditorFor(menu, HumanProfiles().front()));

    editor.saveButton->PlayerSelectionPanel = menu.selection.root;
    // Save has three listeners whose order matters: apply the edits to the profile, carry them
    // into the seats, then write the records. Writing earlier would store the old values.
    editor.save->onClick.AddAuthoredListener(editor.settings,
                                             &game::SettingsOfPlayer::ApplySelectedSettings);
    editor.save->onClick.AddAuthoredListener(&opener,
                                             &game::OpeningProfileEditor::CarryEditsIntoSeats);
    // Written now rather than only on focus loss or quit, so that no edit is lost to a crash.
    editor.save->onClick.AddAuthoredListener(
        [profiles = engine::Ref<game::SavingPlayerParameters>(menu.manager.profiles)] {
            if (profiles) {
                profiles->SavePlayerParameters();
            }
        });
    editor.erase->onClick.AddAuthoredListener(editor.settings,
                                              &game::SettingsOfPlayer::EraseDataAboutThePlayer);
    editor.avatar->onClick.AddAuthoredListener(Showing(menu.avatarGrid.popUp.root, true));
    editor.help->onClick.AddAuthoredListener(menu.editorHelp.pages,
                                             &game::FlippingPages::EnableFlipping);
}

void WireSettings(const Menu& menu, game::SoundHandler* soundService) {
    game::SettingsHandler& sound = *menu.manager.soundSettings;
    sound.Music_toggle = menu.settings.music;
    sound.backButton = menu.settings.back;
    sound.SettingsPanel = menu.settings.popUp.root;
    // The sound handler sits on its own object, not on the menu manager, so it is passed in
    // separately.
    sound.SoundHandler = soundService;

    game::TurningSoundOnOff& soundSwitch = *menu.manager.soundSwitch;
    soundSwitch.TumblerImage = menu.settings.soundSwitch;
    soundSwitch.TurnedOnSprite = engine::Sprite::Load("toggle_on");
    soundSwitch.TurnedOffSprite = engine::Sprite::Load("toggle_off");
    // The switch's picture is also its button: the object with the Image must carry a Button too.
    menu.settings.soundSwitch->gameObject()
        .GetComponent<engine::Button>()
        ->onClick.AddAuthoredListener(&soundSwitch,
                                      &game::TurningSoundOnOff::TurnSoundToOppositeState);

    menu.manager.commentarySetting->ButtonForComments = menu.settings.commentary;
}

void WireBackKey(const Menu& menu) {
    game::BackButtonInMenuScene& back = *menu.manager.backKey;
    back.CanvasWithPropositionToQuit = menu.quit.popUp.root;
    // The field names here differ from the menu's own words: the "settings screen" is the profile
    // editor, not the sound settings, and the avatar selection on the "selecting" screen is the
    // profile chooser.
    back.SelectingAvatarOnSettingsScreen = menu.avatarGrid.popUp.root;
    back.HelpOnSettingsScreen = menu.editorHelp.pages;
    // The first page's close button can serve for any page, since the close buttons of one help
    // all have the same listeners.
    back.CloseButtonOnHelpScreenOnSettingsScreen = menu.editorHelp.closeButtons.front();
    back.SelectingAvatarOnSelectingSceen = menu.chooser.popUp.root;
    back.HelpOnSelectingSceen = menu.selectionHelp.pages;
    back.CloseButtonOnHelpScreenOnSelectingSceen = menu.selectionHelp.closeButtons.front();
    back.SettingsScreen = menu.editor.root;
    // The button is handed over with the three save listeners added in WireEditor.
    back.SaveButtonOnSettingsScreen = menu.editor.save;
}
}  // namespace

void BuildMenuScene(engine::Scene& scene) {
    Menu menu;
    menu.manager = BuildMenuManager();
    auto* soundService = BuildSoundHandler()->GetComponent<game::SoundHandler>();
    Look look = BuildClickSound();

    // The background goes in before the three screens that share this canvas, so that it lies
    // behind them.
    GameObject* canvas = MakeCanvas("MenuCanvas");
    MakeBackdrop(*canvas, "Background", "background");
    menu.main = BuildMainPanel(look, *canvas);
    menu.selection = BuildSelectionScreen(look, *canvas);
    menu.editor = BuildProfileEditor(look, *canvas);
    // These builders take no canvas, as their parts stand apart from the menu's canvas; the help
    // canvases sort at 20, above the titled pop-ups at 10.
    menu.chooser = BuildProfileChooser(look);
    menu.avatarGrid = BuildAvatarGrid(look);
    menu.selectionHelp = BuildSelectionHelp(look);
    menu.editorHelp = BuildEditorHelp(look);
    menu.settings = BuildSettingsPanel(look);
    menu.quit = BuildQuitPrompt(look);

    WireMainPanel(menu);
    WireSelectionScreen(menu);
    WireEditor(menu);
    WireSettings(menu, soundService);
    WireBackKey(menu);
    // The main panel is left showing as the first screen.
    menu.selection.root->SetActive(false);
    menu.editor.root->SetActive(false);
    // Runs after all builders, because a label made later would miss this pass and go on showing
    // its key.
    for (const auto& root : scene.roots()) {
        LocaliseKeyLabels(*root);
    }
}

}  // namespace content
