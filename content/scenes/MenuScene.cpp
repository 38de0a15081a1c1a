#include "content/scenes/MenuScene.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "content/audio/SoundService.h"
#include "content/kit/UiKit.h"
#include "content/profiles/Profiles.h"
#include "content/scenes/SeatPanel.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/PointerEventTable.h"
#include "game/audio/ButtonWhichPlaysSoundOnClick.h"
#include "game/audio/CallWhileAlive.h"
#include "game/audio/PlayingSound.h"
#include "game/audio/SettingsHandler.h"
#include "game/audio/TurningSoundOnOff.h"
#include "game/presentation/SavingSetingsOfComments.h"
#include "game/scenes/BackButtonInMenuScene.h"
#include "game/scenes/MenuController.h"
#include "game/scenes/PauseState.h"
#include "game/scenes/Quitting.h"
#include "game/scenes/SettingTimeScale.h"
#include "game/setup/ButtonForRemovingPlayer.h"
#include "game/setup/ButtonWhichChoosesOneOfPlayersFromExistingProfiles.h"
#include "game/setup/ChoosingAvatar.h"
#include "game/setup/ChoosingPlayersFromExistingProfiles.h"
#include "game/setup/DisplayingSpriteAndNameOfPlayer.h"
#include "game/setup/ForbiddingPlacingEmptyStringToInputField.h"
#include "game/setup/GettingSpriteByNameIfItIsInRegister.h"
#include "game/setup/HidingImageWithoutPicture.h"
#include "game/setup/InputFieldForEditingNameOfThePlayer.h"
#include "game/setup/LoadingFirstPlayer.h"
#include "game/setup/OpeningProfileEditor.h"
#include "game/setup/PlayerAndBotButtons.h"
#include "game/setup/RemovingMarkupFromInputField.h"
#include "game/setup/RulesButton.h"
#include "game/setup/SaveButtonOnPlayerSettingsScreen.h"
#include "game/setup/SavingPlayerParameters.h"
#include "game/setup/SettingsOfPlayer.h"
#include "game/setup/ShowingOrHidingCloseButton.h"
#include "game/setup/StartGameButton.h"
#include "game/setup/TranslatingNames.h"
#include "game/tutorial/OpeningAndClosingTutorial.h"
#include "game/ui/ButtonWithDifferentFunctional.h"
#include "game/ui/ChangingSpriteOnClick.h"
#include "game/ui/FlippingPages.h"

namespace content {

namespace {
using engine::GameObject;
using engine::Vec2;

constexpr int kPopUpSortOrder = 10;
constexpr int kHelpSortOrder = 20;
constexpr int kQuitPromptSortOrder = 30;
// Long enough for a first name and a nickname, short enough for the seat's name area.
constexpr int kNameCharacterLimit = 12;
constexpr engine::Color kHelpDimmer{0.0f, 0.0f, 0.0f, 0.3f};

struct ButtonLook {
    const char* picture;
    const char* pressedPicture;
};
constexpr ButtonLook kOrange{"button", "button_pressed"};
constexpr ButtonLook kGreen{"button_green", "button_green_pressed"};

// Seat order RED, GREEN, YELLOW, BLUE, as the game scene seats them.
constexpr std::array<const char*, kSeatCount> kSeatPanelPictures = {
    "seat_panel_red", "seat_panel_green", "seat_panel_yellow", "seat_panel_blue"};

// The bot profiles' pictures and the name keys they stand for, in profile order.
constexpr std::array<const char*, 4> kBotPictures = {"avatar_robot_01", "avatar_robot_02",
                                                     "avatar_robot_03", "avatar_robot_04"};
constexpr std::array<const char*, 4> kBotNameKeys = {"Bot Bolt", "Lucky Dice", "Captain Six",
                                                     "Professor Pawn"};

// ---------------------------------------------------------------------------------------------
// Wiring helpers: authored listeners that act while their target exists.

std::function<void()> Showing(GameObject* object, bool shown) {
    return [target = engine::Ref<GameObject>(object), shown] {
        if (target) {
            target->SetActive(shown);
        }
    };
}

template <class C>
std::function<void()> Calling(C* receiver, void (C::*method)()) {
    return game::CallWhileAlive(receiver, method);
}

// ---------------------------------------------------------------------------------------------
// Building blocks with the menu's look and its click sound.

struct Look {
    game::PlayingSound* click = nullptr;
};

engine::Button* MakeIconButton(const Look& look, GameObject& parent, const std::string& name,
                               const std::string& picture, Vec2 position, Vec2 size) {
    engine::Button* button = MakeButton(parent, name, picture, position, size);
    button->gameObject().AddComponent<game::ButtonWhichPlaysSoundOnClick>()->SoundForThisButton =
        look.click;
    return button;
}

// A pressed-look button with a key label "<name>Text" and an optional icon on its left.
engine::Button* MakeTextButton(const Look& look, GameObject& parent, const std::string& name,
                               ButtonLook picture, Vec2 position, Vec2 size, const std::string& key,
                               const std::string& icon = {}) {
    engine::Button* button = MakeIconButton(look, parent, name, picture.picture, position, size);
    GameObject& object = button->gameObject();
    // The pressed picture's face sits 10 of its 128 units lower; the label rests that far above
    // its authored place, which puts it in the middle of the face.
    int pressDepth = static_cast<int>(size.y * 10.0f / 128.0f);
    float iconWidth = icon.empty() ? 0.0f : size.y * 0.55f;
    engine::Label* label = MakeLabel(object, name + "Text", key,
                                     {iconWidth * 0.5f, -static_cast<float>(pressDepth) * 0.5f},
                                     {size.x - iconWidth - 60.0f, size.y * 0.6f}, font::kButton,
                                     engine::Alignment::MiddleCenter, palette::kOnButton);
    label->fontStyle = engine::FontStyle::Bold;
    if (!icon.empty()) {
        MakeImage(
            object, "Icon", icon,
            {-size.x * 0.5f + iconWidth * 0.5f + 30.0f, -static_cast<float>(pressDepth) * 0.5f},
            {iconWidth, iconWidth})
            ->raycastTarget = false;
    }
    object.AddComponent<engine::PointerEventTable>();
    auto* pressedLook = object.AddComponent<game::ChangingSpriteOnClick>();
    pressedLook->SpriteWhenIsNotClicked = engine::Sprite::Load(picture.picture);
    pressedLook->SpriteWhenIsClicked = engine::Sprite::Load(picture.pressedPicture);
    pressedLook->ShouldAllChildObjectsBeDisplaced = true;
    pressedLook->DiffeerenceBetweenPositionsOfText = pressDepth;
    return button;
}

engine::Label* MakeTitle(GameObject& parent, const std::string& name, const std::string& key,
                         Vec2 position, Vec2 size = {760.0f, 110.0f}) {
    engine::Label* title = MakeLabel(parent, name, key, position, size, font::kTitle);
    title->fontStyle = engine::FontStyle::Bold;
    return title;
}

// A pop-up on its own canvas: a dimmer that takes the touches behind it and a panel.
struct PopUp {
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
};

PopUp MakePopUp(const std::string& name, int sortOrder, Vec2 panelSize) {
    PopUp popUp;
    popUp.root = MakeCanvas(name, sortOrder);
    MakeBackdrop(*popUp.root, "Dimmer", "", palette::kDim);
    popUp.panel = &MakeImage(*popUp.root, "Panel", "panel", {}, panelSize)->gameObject();
    return popUp;
}

// A close button at the panel's upper right corner that hides the pop-up.
engine::Button* MakeCloseButton(const Look& look, const PopUp& popUp, Vec2 panelSize) {
    engine::Button* close =
        MakeIconButton(look, *popUp.panel, "CloseButton", "icon_close",
                       {panelSize.x * 0.5f - 70.0f, panelSize.y * 0.5f - 70.0f}, {110.0f, 110.0f});
    close->onClick.AddAuthoredListener(Showing(popUp.root, false));
    return close;
}

// A pop-up with a title at the top of its panel and a close button; built hidden.
PopUp MakeTitledPopUp(const Look& look, const std::string& name, Vec2 panelSize,
                      const std::string& titleName, const std::string& titleKey) {
    PopUp popUp = MakePopUp(name, kPopUpSortOrder, panelSize);
    MakeTitle(*popUp.panel, titleName, titleKey, {0.0f, panelSize.y * 0.5f - 130.0f},
              {640.0f, 100.0f});
    MakeCloseButton(look, popUp, panelSize);
    popUp.root->SetActive(false);
    return popUp;
}

// ---------------------------------------------------------------------------------------------
// The scene's logic without a look, on one object created first: the records are loaded before
// the bot names are translated, and the sound settings are read before the music starts.

struct MenuManager {
    GameObject* object = nullptr;
    game::SavingPlayerParameters* profiles = nullptr;
    game::MenuController* controller = nullptr;
    game::OpeningAndClosingTutorial* tutorial = nullptr;
    game::Quitting* quitting = nullptr;
    game::BackButtonInMenuScene* backKey = nullptr;
    game::OpeningProfileEditor* editorOpener = nullptr;
    game::SettingsHandler* soundSettings = nullptr;
    game::TurningSoundOnOff* soundSwitch = nullptr;
    game::SavingSetingsOfComments* commentarySetting = nullptr;
};

void AddBotNameTranslation(GameObject& object) {
    auto* translating = object.AddComponent<game::TranslatingNames>();
    translating->ProfilesWhichShouldBeTranslatedFromCurrentNames.assign(SeatRecords().begin(),
                                                                        SeatRecords().end());
    translating->ProfilesWhichShouldBeTranslatedFromSpecificNamesWhichDependOnProfileImage =
        BotProfiles();
    for (size_t i = 0; i < kBotPictures.size(); ++i) {
        translating->PossibleProfileImages.push_back(engine::Sprite::Load(kBotPictures[i]));
        translating->NamesForAppropriateProfileImages.emplace_back(kBotNameKeys[i]);
    }
}

MenuManager BuildMenuManager() {
    MenuManager manager;
    manager.object = GameObject::Create("MenuManager");
    GameObject& object = *manager.object;
    object.AddComponent<game::SettingTimeScale>();
    object.AddComponent<game::PauseState>();
    auto* lookup = object.AddComponent<game::GettingSpriteByNameIfItIsInRegister>();
    lookup->StoringRegisterOfSpritesForSaving = &PictureRegister();
    manager.profiles = object.AddComponent<game::SavingPlayerParameters>();
    manager.profiles->ProfilesToBeSaved = PersistedRecords();
    manager.profiles->GettingSpriteByNameIfItIsInRegister = lookup;
    AddBotNameTranslation(object);
    manager.controller = object.AddComponent<game::MenuController>();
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

Look BuildClickSound() {
    GameObject* object = GameObject::Create("ClickSound");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip::Load("button_click");
    auto* player = object->AddComponent<game::PlayingSound>();
    player->SoundToBePlayed = source;
    return Look{player};
}

// ---------------------------------------------------------------------------------------------
// Main panel.

struct MainPanel {
    GameObject* root = nullptr;
    engine::Button* play = nullptr;
    engine::Button* settings = nullptr;
    engine::Button* tutorial = nullptr;
    engine::Button* quit = nullptr;
};

MainPanel BuildMainPanel(const Look& look, GameObject& canvas) {
    MainPanel main;
    main.root = MakeFill(canvas, "MainPanel");
    MakeImage(*main.root, "Logo", "logo_homeward", {0.0f, 600.0f}, {880.0f, 320.0f})
        ->preserveAspect = true;
    constexpr Vec2 kSize{500.0f, 200.0f};
    main.play = MakeTextButton(look, *main.root, "PlayButton", kGreen, {0.0f, 170.0f}, kSize,
                               "Play", "icon_continue");
    main.settings = MakeTextButton(look, *main.root, "SettingsButton", kOrange, {0.0f, -60.0f},
                                   kSize, "Settings", "icon_settings");
    main.tutorial = MakeTextButton(look, *main.root, "TutorialButton", kOrange, {0.0f, -290.0f},
                                   kSize, "Tutorial", "icon_tutorial");
    main.quit = MakeTextButton(look, *main.root, "QuitButton", kOrange, {0.0f, -520.0f}, kSize,
                               "Quit", "icon_quit");
    return main;
}

// ---------------------------------------------------------------------------------------------
// Selection screen.

// One record's avatar, name and human/bot icon.
game::DisplayingSpriteAndNameOfPlayer* AddDisplay(GameObject& object,
                                                  game::PlayerParameters* record,
                                                  engine::Image* avatar, engine::LabelBase* name,
                                                  engine::Image* icon) {
    auto* display = object.AddComponent<game::DisplayingSpriteAndNameOfPlayer>();
    display->DataAboutPlayerToBeDisplayed = record;
    display->ImageForProfileImageOfThePlayer = avatar;
    display->TextForNameOfThePlayer = name;
    display->PlayerIcon = engine::Sprite::Load(kHumanIcon);
    display->BotIcon = engine::Sprite::Load(kBotIcon);
    display->ImageForIcon = icon;
    display->SpriteToBeDisplayedIfNoAvatar = engine::Sprite::Load(kPlaceholderAvatar);
    return display;
}

struct Seat {
    game::ButtonWhichChoosesOneOfPlayersFromExistingProfiles* button = nullptr;
    game::DisplayingSpriteAndNameOfPlayer* display = nullptr;
    game::ButtonForRemovingPlayer* remove = nullptr;
};

// A seat in its colour's panel. Children in this order: the placeholder under the avatar, the
// name, the avatar (the remove button finds it as the third child), the icon, the remove button.
Seat BuildSeat(const Look& look, GameObject& screen, size_t index, Vec2 position) {
    game::PlayerParameters* record = SeatRecords()[index];
    std::string name = "Seat" + std::to_string(index + 1);
    engine::Button* button =
        MakeIconButton(look, screen, name, kSeatPanelPictures[index], position, {520.0f, 240.0f});
    GameObject& object = button->gameObject();
    object.transform().localScale = {1.2f, 1.2f};
    constexpr Vec2 kAvatarCentre{-140.0f, 0.0f};
    constexpr Vec2 kAvatarSize{176.0f, 176.0f};
    MakeImage(object, "Placeholder", kPlaceholderAvatar, kAvatarCentre, kAvatarSize)
        ->raycastTarget = false;
    engine::Label* label =
        MakeLabel(object, name + "Name", "", {106.0f, 50.0f}, {268.0f, 80.0f}, font::kBody);
    label->wrap = false;
    engine::Image* avatar = MakeImage(object, "Avatar", "", kAvatarCentre, kAvatarSize);
    avatar->raycastTarget = false;
    engine::Image* icon = MakeImage(object, "Icon", "", {60.0f, -50.0f}, {72.0f, 72.0f});
    icon->raycastTarget = false;
    engine::Button* removeButton = MakeIconButton(look, object, "RemoveButton", "icon_remove",
                                                  {200.0f, -50.0f}, {80.0f, 80.0f});
    auto* removeImage = removeButton->gameObject().GetComponent<engine::Image>();

    Seat seat;
    seat.display = AddDisplay(object, record, avatar, label, icon);
    seat.display->SetImageOfRemoveButton(removeImage);
    seat.button = object.AddComponent<game::ButtonWhichChoosesOneOfPlayersFromExistingProfiles>();
    seat.button->PlayerSprite = engine::Sprite::Load(kHumanIcon);
    seat.button->BotSprite = engine::Sprite::Load(kBotIcon);
    seat.button->FileForSavingChosenProfile = record;
    seat.button->ImageWithAvatarOfChosenPlayer = avatar;
    seat.button->TextWithNameOfChosenPlayer = label;
    seat.button->ShowingIfChosenPlayerIsBot = icon;
    seat.button->ButtonForRemovingThisPlayer = removeImage;
    seat.remove = removeButton->gameObject().AddComponent<game::ButtonForRemovingPlayer>();
    seat.remove->PlayerToBeRemoved = record;
    removeButton->gameObject()
        .AddComponent<game::ShowingOrHidingCloseButton>()
        ->ParametersOfThisPlayer = record;
    return seat;
}

// A human profile to edit: its avatar (the placeholder while it has none), its name below.
engine::Button* BuildProfileButton(const Look& look, GameObject& screen, size_t index,
                                   Vec2 position) {
    game::PlayerParameters* record = HumanProfiles()[index];
    std::string name = "Profile" + std::to_string(index + 1);
    engine::Button* button = MakeIconButton(look, screen, name, "", position, {150.0f, 150.0f});
    GameObject& object = button->gameObject();
    engine::Label* label =
        MakeLabel(object, name + "Name", "", {0.0f, -100.0f}, {230.0f, 50.0f}, font::kSmall);
    label->wrap = false;
    engine::Image* icon = MakeImage(object, "Icon", "", {-55.0f, -55.0f}, {56.0f, 56.0f});
    icon->raycastTarget = false;
    MakeImage(object, "EditIcon", "icon_edit", {55.0f, 55.0f}, {56.0f, 56.0f})->raycastTarget =
        false;
    auto* display = AddDisplay(object, record, object.GetComponent<engine::Image>(), label, icon);
    display->ShouldShowTransparentImageIfNoAvatar = false;
    return button;
}

struct SelectionScreen {
    GameObject* root = nullptr;
    std::array<Seat, kSeatCount> seats{};
    std::array<engine::Button*, kHumanProfileCount> profiles{};
    engine::Button* back = nullptr;
    engine::Button* help = nullptr;
    game::RulesButton* rules = nullptr;
    game::StartGameButton* start = nullptr;
    game::LoadingFirstPlayer* firstOpening = nullptr;
};

SelectionScreen BuildSelectionScreen(const Look& look, GameObject& canvas) {
    SelectionScreen screen;
    screen.root = MakeFill(canvas, "PlayerSelectionPanel");
    GameObject& root = *screen.root;
    MakeTitle(root, "ChoosePlayersText", "Choose players", {0.0f, 840.0f});
    screen.back =
        MakeIconButton(look, root, "BackButton", "icon_back", {-450.0f, 840.0f}, {120.0f, 120.0f});
    screen.help =
        MakeIconButton(look, root, "HelpButton", "icon_help", {450.0f, 840.0f}, {120.0f, 120.0f});
    screen.rules = screen.help->gameObject().AddComponent<game::RulesButton>();
    for (size_t i = 0; i < kSeatCount; ++i) {
        screen.seats[i] = BuildSeat(look, root, i, {0.0f, 590.0f - 290.0f * static_cast<float>(i)});
        screen.seats[i].remove->RulesButtonOfThisScreen = screen.rules;
    }
    MakeLabel(root, "ProfilesText", "Profiles", {0.0f, -460.0f}, {600.0f, 70.0f}, font::kHeading)
        ->fontStyle = engine::FontStyle::Bold;
    for (size_t i = 0; i < kHumanProfileCount; ++i) {
        screen.profiles[i] =
            BuildProfileButton(look, root, i, {-360.0f + 240.0f * static_cast<float>(i), -565.0f});
    }
    engine::Button* start = MakeTextButton(look, root, "StartButton", kGreen, {0.0f, -810.0f},
                                           {480.0f, 190.0f}, "Start", "icon_dice");
    screen.start = start->gameObject().AddComponent<game::StartGameButton>();
    screen.start->FourPlayers.assign(SeatRecords().begin(), SeatRecords().end());
    // Last on the panel, so that the seats are shown before the first opening leaves the panel
    // for the editor.
    screen.firstOpening =
        GameObject::Create("FirstOpening", &root)->AddComponent<game::LoadingFirstPlayer>();
    return screen;
}

// ---------------------------------------------------------------------------------------------
// The chooser pop-up: complete human profiles first, then bot profiles.

struct Chooser {
    PopUp popUp;
    game::ChoosingPlayersFromExistingProfiles* chooser = nullptr;
};

Chooser BuildChooser(const Look& look) {
    constexpr Vec2 kPanelSize{920.0f, 1100.0f};
    Chooser chooser;
    chooser.popUp = MakeTitledPopUp(look, "ChoosingPlayersPanel", kPanelSize, "ChooseAPlayerText",
                                    "Choose a player");
    GameObject& panel = *chooser.popUp.panel;

    auto* choosing = chooser.popUp.root->AddComponent<game::ChoosingPlayersFromExistingProfiles>();
    choosing->PlayerSprite = engine::Sprite::Load(kHumanIcon);
    choosing->BotSprite = engine::Sprite::Load(kBotIcon);
    choosing->Bots = BotProfiles();
    choosing->RealPlayers = HumanProfiles();
    choosing->ParticipantsOfTheGame.assign(SeatRecords().begin(), SeatRecords().end());
    constexpr std::array<Vec2, 4> kPlaces = {
        {{-210.0f, 170.0f}, {210.0f, 170.0f}, {-210.0f, -250.0f}, {210.0f, -250.0f}}};
    for (size_t i = 0; i < kPlaces.size(); ++i) {
        std::string name = "Choice" + std::to_string(i + 1);
        engine::Button* entry = MakeIconButton(look, panel, name, "", kPlaces[i], {240.0f, 240.0f});
        GameObject& object = entry->gameObject();
        MakeLabel(object, name + "Name", "", {0.0f, -160.0f}, {380.0f, 60.0f}, font::kBody)->wrap =
            false;
        MakeImage(object, "Icon", "", {90.0f, -90.0f}, {80.0f, 80.0f})->raycastTarget = false;
        choosing->AllButtons.emplace_back(&object);
    }
    chooser.chooser = choosing;
    return chooser;
}

// ---------------------------------------------------------------------------------------------
// Help pages: each page dims the screen lightly, holds its help blocks under "HelpBlocks" and
// its page buttons. Help blocks are boxes with a pointer at the element they explain.

struct HelpBlockPlacement {
    const char* name;
    const char* key;
    Vec2 position;
    Vec2 size;
    bool pointsDown;  // else up
};

struct HelpPages {
    GameObject* root = nullptr;
    game::FlippingPages* pages = nullptr;
    std::vector<engine::Button*> closeButtons;
};

void BuildHelpBlock(GameObject& blocks, const HelpBlockPlacement& placement) {
    engine::Image* box =
        MakeImage(blocks, placement.name, "help_bubble", placement.position, placement.size);
    box->raycastTarget = false;
    engine::Image* pointer =
        MakeImage(box->gameObject(), "Pointer", "help_pointer_up",
                  {0.0f, (placement.size.y * 0.5f + 24.0f) * (placement.pointsDown ? -1.0f : 1.0f)},
                  {80.0f, 60.0f});
    pointer->raycastTarget = false;
    if (placement.pointsDown) {
        pointer->transform().localRotation = 180.0f;
    }
    MakeLabel(box->gameObject(), std::string(placement.name) + "Text", placement.key, {},
              placement.size - Vec2{80.0f, 60.0f}, font::kSmall);
}

HelpPages BuildHelpPages(const Look& look, const std::string& name,
                         const std::vector<std::vector<HelpBlockPlacement>>& pageBlocks) {
    HelpPages help;
    help.root = MakeCanvas(name, kHelpSortOrder);
    help.pages = help.root->AddComponent<game::FlippingPages>();
    const int pageCount = static_cast<int>(pageBlocks.size());
    for (int i = 0; i < pageCount; ++i) {
        GameObject* page = MakeFill(*help.root, name + "Page" + std::to_string(i + 1));
        MakeBackdrop(*page, "Dimmer", "", kHelpDimmer);
        GameObject* blocks = MakeFill(*page, "HelpBlocks");
        for (const HelpBlockPlacement& placement : pageBlocks[static_cast<size_t>(i)]) {
            BuildHelpBlock(*blocks, placement);
        }
        engine::Ref<game::FlippingPages> flipping = help.pages;
        auto flipTo = [flipping](int target) {
            return [flipping, target] {
                if (flipping) {
                    flipping->OpenPage(target);
                }
            };
        };
        if (i > 0) {
            MakeIconButton(look, *page, "PreviousButton", "icon_previous", {-440.0f, -880.0f},
                           {110.0f, 110.0f})
                ->onClick.AddAuthoredListener(flipTo(i - 1));
        }
        if (i + 1 < pageCount) {
            MakeIconButton(look, *page, "NextButton", "icon_next", {440.0f, -880.0f},
                           {110.0f, 110.0f})
                ->onClick.AddAuthoredListener(flipTo(i + 1));
        }
        for (int dot = 0; dot < pageCount; ++dot) {
            MakeImage(*page, "PageDot", dot == i ? "page_dot_on" : "page_dot_off",
                      {(static_cast<float>(dot) - (pageCount - 1) * 0.5f) * 50.0f, -925.0f},
                      {32.0f, 32.0f})
                ->raycastTarget = false;
        }
        engine::Button* close = MakeIconButton(look, *page, "CloseButton", "icon_close",
                                               {450.0f, 840.0f}, {120.0f, 120.0f});
        close->onClick.AddAuthoredListener(
            Calling(help.pages, &game::FlippingPages::CloseAllPages));
        help.closeButtons.push_back(close);
        help.pages->Pages.emplace_back(page);
        page->SetActive(false);
    }
    return help;
}

HelpPages BuildSelectionHelp(const Look& look) {
    return BuildHelpPages(
        look, "SelectionHelp",
        {{{"SeatHelpBlock", "help.selection.seat", {0.0f, 150.0f}, {760.0f, 240.0f}, false},
          {"RemoveHelpBlock", "help.selection.remove", {80.0f, -520.0f}, {760.0f, 240.0f}, false}},
         {{"StartHelpBlock", "help.selection.start", {0.0f, -560.0f}, {760.0f, 240.0f}, true}}});
}

HelpPages BuildEditorHelp(const Look& look) {
    return BuildHelpPages(
        look, "EditorHelp",
        {{{"AvatarHelpBlock", "help.editor.avatar", {0.0f, 150.0f}, {760.0f, 200.0f}, false},
          {"NameHelpBlock", "help.editor.name", {0.0f, -160.0f}, {760.0f, 200.0f}, false}},
         {{"TypeHelpBlock", "help.editor.type", {0.0f, -30.0f}, {760.0f, 200.0f}, true},
          {"SaveHelpBlock", "help.editor.save", {0.0f, -390.0f}, {760.0f, 200.0f}, true}}});
}

// ---------------------------------------------------------------------------------------------
// Profile editor and its avatar grid.

struct Editor {
    GameObject* root = nullptr;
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

engine::InputField* BuildNameInput(Editor& editor) {
    engine::InputField* field =
        MakeInputField(*editor.root, "NameInput", {0.0f, 20.0f}, {720.0f, 130.0f}, "Enter a name",
                       kNameCharacterLimit);
    GameObject& object = field->gameObject();
    // The typed name is shown as typed; the hint is a key.
    object.FindChild("Text")->SetName("TypedName");
    object.FindChild("Placeholder")->SetName("EnterANameText");
    object.AddComponent<game::RemovingMarkupFromInputField>();
    editor.nameWriter = object.AddComponent<game::InputFieldForEditingNameOfThePlayer>();
    editor.emptyNameGuard = object.AddComponent<game::ForbiddingPlacingEmptyStringToInputField>();
    editor.emptyNameGuard->TextInsteadOfEmptyField = game::SettingsOfPlayer::kNameOfUnnamedPlayer;
    return field;
}

engine::Image* BuildSelectorChoice(const Look& look, GameObject& root, const std::string& name,
                                   const char* icon, const std::string& key, float x) {
    engine::Button* button =
        MakeIconButton(look, root, name + "Button", icon, {x, -230.0f}, {220.0f, 220.0f});
    MakeLabel(root, name + "Text", key, {x, -380.0f}, {300.0f, 60.0f}, font::kHeading);
    return button->gameObject().GetComponent<engine::Image>();
}

Editor BuildEditor(const Look& look, GameObject& canvas) {
    Editor editor;
    editor.root = MakeFill(canvas, "PlayerSettingsPanel");
    GameObject& root = *editor.root;
    MakeTitle(root, "EditProfileText", "Edit profile", {0.0f, 840.0f});
    editor.help =
        MakeIconButton(look, root, "HelpButton", "icon_help", {450.0f, 840.0f}, {120.0f, 120.0f});

    constexpr Vec2 kAvatarCentre{0.0f, 480.0f};
    constexpr Vec2 kAvatarSize{400.0f, 400.0f};
    MakeImage(root, "AvatarPlaceholder", kPlaceholderAvatar, kAvatarCentre, kAvatarSize)
        ->raycastTarget = false;
    editor.avatar = MakeIconButton(look, root, "SelectedAvatar", "", kAvatarCentre, kAvatarSize);
    editor.avatar->gameObject().AddComponent<game::HidingImageWithoutPicture>();
    engine::Image* avatar = editor.avatar->gameObject().GetComponent<engine::Image>();
    engine::Image* icon = MakeImage(root, "EditedIcon", "", {150.0f, 330.0f}, {100.0f, 100.0f});
    icon->raycastTarget = false;
    MakeLabel(root, "ChooseAnAvatarText", "Choose an avatar", {0.0f, 235.0f}, {700.0f, 60.0f});
    MakeLabel(root, "NameText", "Name", {0.0f, 130.0f}, {700.0f, 70.0f}, font::kHeading)
        ->fontStyle = engine::FontStyle::Bold;

    editor.display = AddDisplay(root, nullptr, avatar, nullptr, icon);
    engine::InputField* name = BuildNameInput(editor);
    editor.display->InputFieldForNameOfThePlayer = name;

    editor.selector = root.AddComponent<game::PlayerAndBotButtons>();
    editor.selector->ImageOfPlayerButton =
        BuildSelectorChoice(look, root, "Human", kHumanIcon, "Human", -180.0f);
    editor.selector->ImageOfBotButton =
        BuildSelectorChoice(look, root, "Bot", kBotIcon, "Bot", 180.0f);
    editor.selector->ImageOfPlayerButton->gameObject()
        .GetComponent<engine::Button>()
        ->onClick.AddAuthoredListener(
            Calling(editor.selector, &game::PlayerAndBotButtons::SelectPlayer));
    editor.selector->ImageOfBotButton->gameObject()
        .GetComponent<engine::Button>()
        ->onClick.AddAuthoredListener(
            Calling(editor.selector, &game::PlayerAndBotButtons::SelectBot));

    editor.settings = root.AddComponent<game::SettingsOfPlayer>();
    editor.settings->SelectedProfileImage = avatar;
    editor.settings->SelectedName = name;
    editor.settings->ImageOfBotButton = editor.selector->ImageOfBotButton;
    editor.settings->PlayerAndBotButtons = editor.selector;

    editor.erase = MakeTextButton(look, root, "EraseButton", kOrange, {-230.0f, -640.0f},
                                  {400.0f, 160.0f}, "Erase", "icon_erase");
    editor.save = MakeTextButton(look, root, "SaveButton", kGreen, {230.0f, -640.0f},
                                 {400.0f, 160.0f}, "Save", "icon_save");
    editor.saveButton =
        editor.save->gameObject().AddComponent<game::SaveButtonOnPlayerSettingsScreen>();
    editor.saveButton->PlayerSettingsPanel = editor.root;
    editor.saveButton->CheckingIfValueOfInputFieldsIsEmptyString = {editor.emptyNameGuard};
    return editor;
}

struct AvatarGrid {
    PopUp popUp;
    game::ChoosingAvatar* choosing = nullptr;
};

AvatarGrid BuildAvatarGrid(const Look& look) {
    constexpr Vec2 kPanelSize{960.0f, 1200.0f};
    AvatarGrid grid;
    grid.popUp = MakeTitledPopUp(look, "SelectingAvatarPanel", kPanelSize, "AvatarGridTitleText",
                                 "Choose an avatar");
    GameObject& panel = *grid.popUp.panel;
    grid.choosing = grid.popUp.root->AddComponent<game::ChoosingAvatar>();
    std::vector<engine::Sprite> avatars = AvatarChoices();
    constexpr int kColumns = 4;
    for (size_t i = 0; i < avatars.size(); ++i) {
        float column = static_cast<float>(static_cast<int>(i) % kColumns);
        float row = static_cast<float>(static_cast<int>(i) / kColumns);
        engine::Button* entry =
            MakeIconButton(look, panel, "Avatar" + std::to_string(i + 1), "",
                           {-330.0f + 220.0f * column, 270.0f - 220.0f * row}, {190.0f, 190.0f});
        entry->gameObject().GetComponent<engine::Image>()->sprite = avatars[i];
        grid.choosing->ButtonsWithPossibleAvatars.emplace_back(&entry->gameObject());
    }
    return grid;
}

// ---------------------------------------------------------------------------------------------
// Sound and commentary settings, and the quit prompt.

struct SettingsPanel {
    PopUp popUp;
    engine::Toggle* music = nullptr;
    engine::Image* soundSwitch = nullptr;
    game::ButtonWithDifferentFunctional* commentary = nullptr;
    engine::Button* back = nullptr;
};

// A row of the settings panel: its key label on the left, its switch on the right.
void MakeSettingsRowLabel(GameObject& panel, const std::string& name, const std::string& key,
                          float y) {
    MakeLabel(panel, name, key, {-150.0f, y}, {440.0f, 90.0f}, font::kHeading,
              engine::Alignment::MiddleLeft);
}

// A switch drawn as the toggle pictures that a component flips by code.
engine::Button* MakePictureSwitch(const Look& look, GameObject& panel, const std::string& name,
                                  float y) {
    return MakeIconButton(look, panel, name, "toggle_on", {250.0f, y}, {176.0f, 100.0f});
}

SettingsPanel BuildSettingsPanel(const Look& look) {
    constexpr Vec2 kPanelSize{860.0f, 960.0f};
    SettingsPanel settings;
    settings.popUp = MakePopUp("SettingsPanel", kPopUpSortOrder, kPanelSize);
    GameObject& panel = *settings.popUp.panel;
    MakeTitle(panel, "SettingsText", "Settings", {0.0f, 360.0f}, {640.0f, 110.0f});

    MakeSettingsRowLabel(panel, "MusicText", "Music", 180.0f);
    settings.music = MakeToggle(panel, "MusicToggle", {250.0f, 180.0f}, {176.0f, 100.0f}, true);

    MakeSettingsRowLabel(panel, "SoundEffectsText", "Sound effects", 20.0f);
    engine::Button* sound = MakePictureSwitch(look, panel, "SoundSwitch", 20.0f);
    settings.soundSwitch = sound->gameObject().GetComponent<engine::Image>();

    MakeSettingsRowLabel(panel, "CommentaryText", "Commentary", -140.0f);
    engine::Button* commentary = MakePictureSwitch(look, panel, "CommentarySwitch", -140.0f);
    settings.commentary =
        commentary->gameObject().AddComponent<game::ButtonWithDifferentFunctional>();
    engine::Ref<engine::Image> commentaryPicture =
        commentary->gameObject().GetComponent<engine::Image>();
    auto showCommentary = [commentaryPicture](const char* picture) {
        return [commentaryPicture, sprite = engine::Sprite::Load(picture)] {
            if (commentaryPicture) {
                commentaryPicture->sprite = sprite;
            }
        };
    };
    // Odd presses switch the commentary off, even ones on again.
    settings.commentary->OnClickIfOddTime.AddAuthoredListener(showCommentary("toggle_off"));
    settings.commentary->OnClickIfEvenTime.AddAuthoredListener(showCommentary("toggle_on"));

    settings.back = MakeTextButton(look, panel, "BackButton", kOrange, {0.0f, -340.0f},
                                   {400.0f, 160.0f}, "Back", "icon_back");
    settings.popUp.root->SetActive(false);
    return settings;
}

struct QuitPrompt {
    PopUp popUp;
    engine::Button* yes = nullptr;
};

QuitPrompt BuildQuitPrompt(const Look& look) {
    QuitPrompt prompt;
    prompt.popUp = MakePopUp("QuitPanel", kQuitPromptSortOrder, {800.0f, 560.0f});
    GameObject& panel = *prompt.popUp.panel;
    MakeLabel(panel, "DoYouWantToQuitText", "Do you want to quit?", {0.0f, 120.0f},
              {680.0f, 180.0f}, font::kHeading)
        ->fontStyle = engine::FontStyle::Bold;
    prompt.yes = MakeTextButton(look, panel, "YesButton", kOrange, {-190.0f, -130.0f},
                                {320.0f, 128.0f}, "Yes");
    MakeTextButton(look, panel, "NoButton", kGreen, {190.0f, -130.0f}, {320.0f, 128.0f}, "No")
        ->onClick.AddAuthoredListener(Showing(prompt.popUp.root, false));
    prompt.popUp.root->SetActive(false);
    return prompt;
}

// ---------------------------------------------------------------------------------------------
// Wiring between the parts.

struct Menu {
    MenuManager manager;
    MainPanel main;
    SelectionScreen selection;
    Editor editor;
    Chooser chooser;
    AvatarGrid avatarGrid;
    HelpPages selectionHelp;
    HelpPages editorHelp;
    SettingsPanel settings;
    QuitPrompt quit;
};

void WireMainPanel(const Menu& menu) {
    const MainPanel& main = menu.main;
    main.play->onClick.AddAuthoredListener(Showing(main.root, false));
    main.play->onClick.AddAuthoredListener(Showing(menu.selection.root, true));
    main.settings->onClick.AddAuthoredListener(Showing(menu.settings.popUp.root, true));
    // On top of the menu, with the menu's canvases and back key off until it closes.
    main.tutorial->onClick.AddAuthoredListener(
        Calling(menu.manager.tutorial, &game::OpeningAndClosingTutorial::OpenTutorial));
    main.quit->onClick.AddAuthoredListener(Showing(menu.quit.popUp.root, true));
    menu.quit.yes->onClick.AddAuthoredListener(
        Calling(menu.manager.quitting, &game::Quitting::Quit));
}

void WireSelectionScreen(const Menu& menu) {
    const SelectionScreen& selection = menu.selection;
    selection.back->onClick.AddAuthoredListener(Showing(selection.root, false));
    selection.back->onClick.AddAuthoredListener(Showing(menu.main.root, true));
    for (const Seat& seat : selection.seats) {
        seat.button->ChoosingPlayersFromExistingProfiles = menu.chooser.chooser;
    }
    game::StartGameButton& start = *selection.start;
    start.MenuController = menu.manager.controller;
    start.SavingPlayerParameters = menu.manager.profiles;

    game::RulesButton& rules = *selection.rules;
    rules.SecondPlayerDataToBeShown = {engine::Sprite::Load("avatar_14"), "Player 2", false};
    rules.ThirdPlayerDataToBeShown = {engine::Sprite::Load(kBotPictures[1]), kBotNameKeys[1], true};
    rules.FourthPlayerDataToBeShown = {engine::Sprite::Load("avatar_09"), "Player 4", false};
    rules.DisplayingSecondPlayer = selection.seats[1].display;
    rules.DisplayingThirdPlayer = selection.seats[2].display;
    rules.DisplayingFourthPlayer = selection.seats[3].display;
    rules.FlippingPagesWithHelpBlocks = menu.selectionHelp.pages;
    selection.help->onClick.AddAuthoredListener(
        Calling(&rules, &game::RulesButton::DisplayDataForHelpScreen));
    selection.help->onClick.AddAuthoredListener(
        Calling(menu.selectionHelp.pages, &game::FlippingPages::EnableFlipping));
    for (engine::Button* close : menu.selectionHelp.closeButtons) {
        close->onClick.AddAuthoredListener(Calling(&rules, &game::RulesButton::DisplayRealData));
    }
}

std::function<void()> OpeningEditorFor(const Menu& menu, game::PlayerParameters* profile) {
    return [opener = engine::Ref<game::OpeningProfileEditor>(menu.manager.editorOpener), profile] {
        if (opener) {
            opener->OpenFor(profile);
        }
    };
}

void WireEditor(const Menu& menu) {
    const Editor& editor = menu.editor;
    game::OpeningProfileEditor& opener = *menu.manager.editorOpener;
    opener.SettingsOfPlayer = editor.settings;
    opener.ChoosingAvatar = menu.avatarGrid.choosing;
    opener.DisplayOfEditedPlayer = editor.display;
    opener.NameInput = editor.nameWriter;
    opener.PlayerAndBotButtons = editor.selector;
    opener.PlayerSettingsPanel = editor.root;
    opener.PlayerSelectionPanel = menu.selection.root;
    for (size_t i = 0; i < kHumanProfileCount; ++i) {
        menu.selection.profiles[i]->onClick.AddAuthoredListener(
            OpeningEditorFor(menu, HumanProfiles()[i]));
    }
    menu.selection.firstOpening->LoadingSettingsOfFirstPlayer.AddAuthoredListener(
        OpeningEditorFor(menu, HumanProfiles().front()));

    editor.saveButton->PlayerSelectionPanel = menu.selection.root;
    editor.save->onClick.AddAuthoredListener(
        Calling(editor.settings, &game::SettingsOfPlayer::ApplySelectedSettings));
    editor.save->onClick.AddAuthoredListener(
        Calling(&opener, &game::OpeningProfileEditor::CarryEditsIntoSeats));
    // Written now rather than only on focus loss or quit, so that no edit is lost to a crash.
    editor.save->onClick.AddAuthoredListener(
        [profiles = engine::Ref<game::SavingPlayerParameters>(menu.manager.profiles)] {
            if (profiles) {
                profiles->SavePlayerParameters();
            }
        });
    editor.erase->onClick.AddAuthoredListener(
        Calling(editor.settings, &game::SettingsOfPlayer::EraseDataAboutThePlayer));
    editor.avatar->onClick.AddAuthoredListener(Showing(menu.avatarGrid.popUp.root, true));
    editor.help->onClick.AddAuthoredListener(
        Calling(menu.editorHelp.pages, &game::FlippingPages::EnableFlipping));
}

void WireSettings(const Menu& menu, game::SoundHandler* soundService) {
    game::SettingsHandler& sound = *menu.manager.soundSettings;
    sound.Music_toggle = menu.settings.music;
    sound.backButton = menu.settings.back;
    sound.SettingsPanel = menu.settings.popUp.root;
    sound.SoundHandler = soundService;

    game::TurningSoundOnOff& soundSwitch = *menu.manager.soundSwitch;
    soundSwitch.TumblerImage = menu.settings.soundSwitch;
    soundSwitch.TurnedOnSprite = engine::Sprite::Load("toggle_on");
    soundSwitch.TurnedOffSprite = engine::Sprite::Load("toggle_off");
    menu.settings.soundSwitch->gameObject()
        .GetComponent<engine::Button>()
        ->onClick.AddAuthoredListener(
            Calling(&soundSwitch, &game::TurningSoundOnOff::TurnSoundToOppositeState));

    menu.manager.commentarySetting->ButtonForComments = menu.settings.commentary;
}

void WireBackKey(const Menu& menu) {
    game::BackButtonInMenuScene& back = *menu.manager.backKey;
    back.CanvasWithPropositionToQuit = menu.quit.popUp.root;
    back.SelectingAvatarOnSettingsScreen = menu.avatarGrid.popUp.root;
    back.HelpOnSettingsScreen = menu.editorHelp.pages;
    back.CloseButtonOnHelpScreenOnSettingsScreen = menu.editorHelp.closeButtons.front();
    back.SelectingAvatarOnSelectingSceen = menu.chooser.popUp.root;
    back.HelpOnSelectingSceen = menu.selectionHelp.pages;
    back.CloseButtonOnHelpScreenOnSelectingSceen = menu.selectionHelp.closeButtons.front();
    back.SettingsScreen = menu.editor.root;
    back.SaveButtonOnSettingsScreen = menu.editor.save;
}
}  // namespace

void BuildMenuScene(engine::Scene& scene) {
    Menu menu;
    menu.manager = BuildMenuManager();
    auto* soundService = BuildSoundHandler()->GetComponent<game::SoundHandler>();
    Look look = BuildClickSound();

    GameObject* canvas = MakeCanvas("MenuCanvas");
    MakeBackdrop(*canvas, "Background", "background");
    menu.main = BuildMainPanel(look, *canvas);
    menu.selection = BuildSelectionScreen(look, *canvas);
    menu.editor = BuildEditor(look, *canvas);
    menu.chooser = BuildChooser(look);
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
    menu.selection.root->SetActive(false);
    menu.editor.root->SetActive(false);
    for (const auto& root : scene.roots()) {
        LocaliseKeyLabels(*root);
    }
}

}  // namespace content
