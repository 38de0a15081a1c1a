#include "content/scenes/GameScene.h"

#include <array>
#include <memory>

#include "content/audio/SoundService.h"
#include "content/board/ClassicBoard.h"
#include "content/board/LandingMarkTemplate.h"
#include "content/board/TokenTemplate.h"
#include "content/dice/DiceSound.h"
#include "content/dice/DiceTemplate.h"
#include "content/kit/UiKit.h"
#include "content/profiles/Profiles.h"
#include "content/profiles/Seating.h"
#include "content/scenes/FinalScreen.h"
#include "content/scenes/HelpScreen.h"
#include "content/scenes/PausePanel.h"
#include "content/scenes/SeatPanel.h"
#include "content/scenes/WheelView.h"
#include "game/core/GameplayHandler.h"
#include "game/core/MatchSaving.h"
#include "game/core/ResumingSavedMatch.h"
#include "game/core/SettingBots.h"
#include "game/core/SettingDataAbooutPlayersInTheGameScene.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/presentation/Comments.h"
#include "game/presentation/FinalAnimation.h"
#include "game/presentation/GameUI_Controller.h"
#include "game/presentation/InGameLabelHandler.h"
#include "game/presentation/LandingMarks.h"
#include "game/scenes/ApplyingGameSpeed.h"
#include "game/scenes/Pause.h"
#include "game/scenes/PauseInGameScene.h"
#include "game/scenes/PauseState.h"
#include "game/scenes/SceneNavigation.h"
#include "game/scenes/SettingTimeScale.h"
#include "game/setup/PlayButton.h"
#include "game/ui/DisablingAllChangingAnchoredPositionAndScale.h"

namespace content {

namespace {
using game::TokenColors;

constexpr int kBoardSortOrder = 0;
constexpr int kHudSortOrder = 5;
// The die is shown at 60 %, so that it fits the die area of a seat panel.
constexpr engine::Vec2 kDieScale{0.6f, 0.6f};
// Beside the pause button, on the side away from the help button (given for left-to-right
// reading), above the board: it never hides a token a player must choose.
constexpr engine::Vec2 kBonusLabelPosition{-290.0f, 880.0f};
// Comments shrink less than other texts: they are read in passing.
constexpr int kSmallestCommentFont = 24;

struct SeatPanelPlace {
    TokenColors color;
    engine::Vec2 panelPosition;  // beside the colour's yard
};
// Seat order, which is also the panels' numbering: "Player_HUD (1)" is RED's.
constexpr std::array<SeatPanelPlace, 4> kSeatPanelPlaces = {{
    {TokenColors::RED, {-270.0f, 700.0f}},
    {TokenColors::GREEN, {270.0f, 700.0f}},
    {TokenColors::YELLOW, {270.0f, -700.0f}},
    {TokenColors::BLUE, {-270.0f, -700.0f}},
}};

const std::vector<game::PlayerRealColor> kSeatColours = {{TokenColors::RED, palette::kRed},
                                                         {TokenColors::GREEN, palette::kGreen},
                                                         {TokenColors::BLUE, palette::kBlue},
                                                         {TokenColors::YELLOW, palette::kYellow}};

// The components that run the match, all on one object. It is created first: the seat copying
// must start before the panels check for their placeholder.
struct MatchManager {
    game::SettingDataAbooutPlayersInTheGameScene* seatCopying;
    game::SettingTimeScale* timeScale;
    game::Pause* pause;
    game::Comments* comments;
    game::SettingBots* settingBots;
    game::SinglePlayerOfflineController* controller;
    game::GameplayHandler* entry;
    game::DisablingAllChangingAnchoredPositionAndScale* throwButtons;
    game::GameUI_Controller* screen;
    game::FinalAnimation* finalAnimation;
    game::LandingMarks* landingMarks;
    game::MatchSaving* saving;
    game::ResumingSavedMatch* resuming;
    game::SceneNavigation* navigation;
};

struct BoardView {
    engine::GameObject* root;
    std::array<SeatPanel, 4> seats;
    engine::GameObject* dicePosition;
};

struct GameHud {
    engine::GameObject* root;
    engine::Button* pause;
    engine::Button* help;
    engine::GameObject* stripe;
    engine::Label* stripeText;
    // Bonus labels appear beside it.
    engine::GameObject* gameOverPanel;
};

MatchManager BuildMatchManager() {
    engine::GameObject* object = engine::GameObject::Create("GameManager");
    MatchManager match{};
    match.seatCopying = object->AddComponent<game::SettingDataAbooutPlayersInTheGameScene>();
    match.timeScale = object->AddComponent<game::SettingTimeScale>();
    object->AddComponent<game::PauseState>();
    match.pause = object->AddComponent<game::Pause>();
    match.comments = object->AddComponent<game::Comments>();
    match.settingBots = object->AddComponent<game::SettingBots>();
    match.controller = object->AddComponent<game::SinglePlayerOfflineController>();
    match.entry = object->AddComponent<game::GameplayHandler>();
    // Enabled when the wheel view gives way to the board.
    match.entry->SetEnabled(false);
    match.throwButtons = object->AddComponent<game::DisablingAllChangingAnchoredPositionAndScale>();
    match.screen = object->AddComponent<game::GameUI_Controller>();
    match.finalAnimation = object->AddComponent<game::FinalAnimation>();
    match.landingMarks = object->AddComponent<game::LandingMarks>();
    match.saving = object->AddComponent<game::MatchSaving>();
    match.resuming = object->AddComponent<game::ResumingSavedMatch>();
    match.navigation = object->AddComponent<game::SceneNavigation>();
    object->AddComponent<game::ApplyingGameSpeed>();
    return match;
}

// The backdrop is the object "BG" whose button the die switches on for a human's throw.
void AddBackground(engine::GameObject& canvas) {
    engine::Image* background = MakeBackdrop(canvas, "BG", "background");
    auto* button = background->gameObject().AddComponent<engine::Button>();
    button->colors = {engine::Color::White(), engine::Color::White(), engine::Color::White(),
                      engine::Color::White(), engine::Color::White()};
}

// The board view is active from the start, under the wheel view: the seat copying only fills
// panels that are shown on the first frame.
BoardView BuildBoardView() {
    BoardView view{};
    view.root = MakeCanvas("BoardView", kBoardSortOrder);
    AddBackground(*view.root);
    BuildClassicBoard(*view.root);
    for (size_t i = 0; i < kSeatPanelPlaces.size(); ++i) {
        view.seats[i] = BuildSeatPanel(*view.root, kSeatPanelPlaces[i].color,
                                       static_cast<int>(i) + 1, kSeatPanelPlaces[i].panelPosition);
    }
    view.dicePosition = MakeRect(*view.root, "DicePosition", {}, {});
    return view;
}

GameHud BuildGameHud() {
    GameHud hud{};
    hud.root = MakeCanvas("GameHUD", kHudSortOrder);
    hud.pause =
        MakeButton(*hud.root, "PauseButton", "icon_pause", {0.0f, 880.0f}, {100.0f, 100.0f});
    hud.help = MakeButton(*hud.root, "HelpButton", "icon_help",
                          InReadingDirection({430.0f, 880.0f}), {100.0f, 100.0f});
    // Across the screen below the lower seat panels, with room for a comment of three lines.
    engine::Image* stripe = MakeImage(*hud.root, "CommentStripe", "comment_stripe_wide",
                                      {0.0f, -890.0f}, {1060.0f, 140.0f});
    stripe->raycastTarget = false;
    hud.stripe = &stripe->gameObject();
    hud.stripeText =
        MakeLabel(*hud.stripe, "Text", "", {0.0f, 0.0f}, {900.0f, 104.0f}, font::kSmall);
    hud.stripeText->SetBestFit(kSmallestCommentFont);
    hud.stripe->SetActive(false);
    hud.gameOverPanel = MakeRect(*hud.root, "GameOverPanel", {}, {});
    hud.gameOverPanel->SetActive(false);
    // Shown when the match begins.
    hud.root->SetActive(false);
    return hud;
}

// Made at every bonus throw: the badge is looked up once, and the one key label is handed to
// the localiser directly instead of being searched for.
engine::Template::Builder BonusLabelBuilder() {
    return [badgePicture = engine::Sprite::Load("bonus_badge")](engine::GameObject& root) {
        root.transform().SetSizeDelta({420.0f, 160.0f});
        auto* badge = root.AddComponent<engine::Image>();
        badge->sprite = badgePicture;
        badge->raycastTarget = false;
        engine::Label* text =
            MakeLabel(root, "Text", "Bonus throw!", {}, {220.0f, 80.0f}, font::kSmall,
                      engine::Alignment::MiddleCenter, palette::kOnButton);
        text->fontStyle = engine::FontStyle::Bold;
        LocaliseLabels(root, {engine::Ref<engine::Label>(text)});
        root.AddComponent<game::InGameLabelHandler>();
    };
}

// The help button beside the pause button opens the help screen.
void WireHelp(const GameHud& hud, const HelpScreen& help) {
    engine::Ref<engine::GameObject> screen = help.root;
    hud.help->onClick.AddAuthoredListener([screen] {
        if (screen) {
            screen->SetActive(true);
        }
    });
}

// The back key: closes help, leaves the wheel for the menu, opens and closes the pause panel.
void WireBackKey(const WheelView& wheel, const GameHud& hud, const PausePanel& pause,
                 const HelpScreen& help) {
    auto* back = engine::GameObject::Create("BackKey")->AddComponent<game::PauseInGameScene>();
    back->WheelCanvas = wheel.root;
    back->BoardCanvas = hud.root;
    back->HelpCanvas = help.root;
    back->PausePanel = pause.root;
    back->PauseButton = hud.pause;
    back->ContinueButton = pause.resume;
    back->ButtonForClosingHelp = help.close;
}

game::PlayerList MakeSeats(const BoardView& board) {
    game::PlayerList players;
    for (size_t i = 0; i < kSeatPanelPlaces.size(); ++i) {
        auto seat = std::make_shared<game::Player>();
        seat->colorPlayer = kSeatPanelPlaces[i].color;
        seat->playerHUD = board.seats[i].hud;
        players.push_back(std::move(seat));
    }
    return players;
}

void WireSeatCopying(game::SettingDataAbooutPlayersInTheGameScene& copying,
                     const BoardView& board) {
    copying.DataAboutFourPlayers.assign(SeatRecords().begin(), SeatRecords().end());
    for (const SeatPanel& seat : board.seats) {
        copying.FourPlayersHUD.emplace_back(seat.panel);
    }
    copying.SpriteOfPlayer = engine::Sprite::Load(kPlaceholderAvatar);
    copying.PlayerIcon = engine::Sprite::Load(kHumanIcon);
    copying.BotIcon = engine::Sprite::Load(kBotIcon);
    copying.SmartBotIcon = engine::Sprite::Load(kSmartBotIcon);
}

void WireMatch(const MatchManager& match, const BoardView& board, const GameHud& hud) {
    game::PlayerList players = MakeSeats(board);
    match.settingBots->BotIcon = engine::Sprite::Load(kBotIcon);
    match.settingBots->SmartBotIcon = engine::Sprite::Load(kSmartBotIcon);

    game::SinglePlayerOfflineController& controller = *match.controller;
    controller.tokenTemplate = MakeTokenTemplate();
    controller.botIcon = engine::Sprite::Load(kBotIcon);
    controller.playerIcon = engine::Sprite::Load(kHumanIcon);
    controller.players = players;
    controller.SettingBots = match.settingBots;
    controller.Comments = match.comments;
    controller.ThePause = match.pause;

    game::GameplayHandler& entry = *match.entry;
    entry.dice = MakeDiceTemplate();
    entry.dice.localScale = kDieScale;
    entry.dicePosition = board.dicePosition;
    entry.spControllerOffline = match.controller;
    entry.players = players;

    match.comments->StripeWithComments = hud.stripe;
    match.comments->TextOfComments = hud.stripeText;
    for (const SeatPanel& seat : board.seats) {
        match.throwButtons->ButtonsForThrowingDice.emplace_back(seat.throwButton);
    }
}

void WireScreens(const MatchManager& match, const BoardView& board, const GameHud& hud,
                 const PausePanel& pause, const FinalScreen& final) {
    game::GameUI_Controller& screen = *match.screen;
    screen.colors = kSeatColours;
    match.landingMarks->colors = kSeatColours;
    match.landingMarks->markTemplate = MakeLandingMarkTemplate();
    screen.pause = hud.pause;
    screen.resume = {pause.resume};
    screen.home = {pause.leave, final.backToMenu};
    // The seat records still hold this match's seats: a fresh load of the scene plays again.
    final.playAgain->onClick.AddAuthoredListener(
        [navigation = engine::Ref<game::SceneNavigation>(match.navigation)] {
            if (navigation) {
                navigation->Restart();
            }
        });
    screen.gameoverPanel = hud.gameOverPanel;
    screen.inGameLabelTemplate = engine::Template("BonusLabel", BonusLabelBuilder(),
                                                  InReadingDirection(kBonusLabelPosition));
    screen.pausePanel = pause.root;

    game::FinalAnimation& finalAnimation = *match.finalAnimation;
    // The board stays up underneath: the match goes on to its end behind the final screen.
    finalAnimation.CanvasesWhichShouldBeHidden = {hud.root};
    finalAnimation.CanvasWhichShouldBeShowed = final.root;
    for (const SeatPanel& seat : board.seats) {
        screen.fourPlayerHUD.emplace_back(seat.hud);
        finalAnimation.FourPlayerHUD.emplace_back(seat.hud);
    }
    for (engine::GameObject* place : final.places) {
        finalAnimation.FourPlacesForShowingPlayers.emplace_back(place);
    }
    finalAnimation.Shown.AddAuthoredListener(
        [places = std::array<engine::Ref<engine::GameObject>, 4>{final.places[0], final.places[1],
                                                                 final.places[2], final.places[3]}](
            game::TokenColors) { CentreTheShownPlaces(places); });
}

void WireWheel(const WheelView& wheel, const MatchManager& match, const GameHud& hud) {
    wheel.playButton->ObjectsWhichShouldBeHidden = {wheel.root};
    wheel.playButton->ObjectsWhichShouldBeShowed = {hud.root};
    wheel.playButton->BehavioursWhichShouldBeEnabled = {match.entry};
    // A match carried on skips the wheel.
    match.resuming->controller = match.controller;
    match.resuming->viewSwap = wheel.playButton;
}

void WireSaving(const MatchManager& match) {
    match.saving->controller = match.controller;
    match.saving->finalScreen = match.finalAnimation;
    match.saving->seatRecords.assign(SeatRecords().begin(), SeatRecords().end());
}
}  // namespace

void BuildGameScene(engine::Scene& /*scene*/) {
    // The turn order is drawn for as many colours as there are players counted; the panels and
    // the saved match take the seat records. Counting from those records keeps them one match,
    // whatever seated it.
    CountSeatedPlayers();
    MatchManager match = BuildMatchManager();
    BuildSoundHandler();
    CreateDiceSound(nullptr);
    BoardView board = BuildBoardView();
    GameHud hud = BuildGameHud();
    WheelView wheel = BuildWheelView();
    PausePanel pause = BuildPausePanel(*match.timeScale);
    FinalScreen final = BuildFinalScreen();
    HelpScreen help =
        BuildHelpScreen(board.seats, hud.help->gameObject().transform(), *match.timeScale);

    WireSeatCopying(*match.seatCopying, board);
    WireMatch(match, board, hud);
    WireScreens(match, board, hud, pause, final);
    WireWheel(wheel, match, hud);
    WireSaving(match);
    WireHelp(hud, help);
    WireBackKey(wheel, hud, pause, help);
    for (engine::GameObject* root : {wheel.root, pause.root, final.root}) {
        LocaliseKeyLabels(*root);
    }
}

}  // namespace content
