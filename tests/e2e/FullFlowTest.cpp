/*
 * Plays the program as a person would, from the splash pictures to the end of a match and back to
 * the menu, and checks both the objects and the pixels drawn. The fixture simulates a program
 * start and end inside one process, with a settings file that survives from one run to the next.
 * Helpers find objects by name, tap them, run frames until a state is reached, and prove that
 * something is drawn by comparing captures with and without it. The tests chain these helpers in
 * screen order, because each step needs the screen that the one before it opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "OffscreenFixture.h"
#include "content/profiles/Profiles.h"
#include "content/scenes/SceneList.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/InputFieldBase.h"
#include "engine/canvas/LabelBase.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SettingsStore.h"
#include "game/board/Square.h"
#include "game/board/TokenController.h"
#include "game/core/GameConfig.h"
#include "game/core/Player.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/localisation/LanguageSelectionButton.h"
#include "game/localisation/Localisation.h"
#include "game/presentation/PanelLayout.h"
#include "game/presentation/PlayerHUD.h"
#include "game/scenes/BackButtonInMenuScene.h"
#include "game/scenes/Pause.h"
#include "game/scenes/PauseInGameScene.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::SettingsStore;
using engine::Vec2;
using testing_support::OffscreenFixture;
using testing_support::Rgba;
namespace fs = std::filesystem;

// A fixed seed makes the random course of a match repeat from run to run.
constexpr uint64_t kSeed = 7;
constexpr double kScreenLimitSeconds = 10.0;
// Fake game time for a whole two-seat match; a match takes a few minutes of it.
constexpr double kMatchLimitSeconds = 3000.0;
// Pictures have gradients: a colour is recognised, not matched.
constexpr int kGradientTolerance = 14;
// Near the canvas's upper left corner, where the full-screen pictures show their sky.
constexpr Vec2 kUpperLeft{30.0f, 1890.0f};
// The splash pictures' colours at the top of their gradients (#FFD9A8, #FFEBD0).
constexpr Rgba kSunsetSky{255, 217, 168};
constexpr Rgba kEmblemSky{255, 235, 208};
// Of the points over an object's rectangle, at least one in this many change when it is hidden.
constexpr size_t kShareOfPicture = 10;
// Of the 1024 points of a grid, more than 25 must change for a text, and more than 102 for a
// picture.
constexpr size_t kShareOfText = 40;
constexpr const char* kTypedName = "Anna";
// The grid's object and the sprite it shows have different names: the first is tapped, the second
// is expected in the seats afterwards.
constexpr const char* kChosenAvatar = "Avatar5";
constexpr const char* kChosenAvatarPicture = "avatar_05";
constexpr const char* kChosenBot = "Lucky Dice";

// The program's scenes from the first one, drawn by the SDL backend into SDL's offscreen
// window, with a settings file of the test's own. Frames run on the fake clock of the
// fixture's headless backend; the SDL backend draws the captures.
class FullFlowTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        sdl_ = testing_support::OpenOffscreenBackend(540, 960);
        // The test's own name goes into the file name, so tests do not share settings, and a file
        // left by an earlier run is removed before the first start.
        settingsFile_ = testing_support::TemporaryPath(
            std::string("flow-") + testing::UnitTest::GetInstance()->current_test_info()->name() +
            ".json");
        fs::remove(settingsFile_);
        StartProcess();
    }
    void TearDown() override {
        // The log is read first, before anything is taken down.
        ExpectNoErrorsLogged();
        // The captured surface is released before the backend that made it.
        shot_.reset();
        sdl_.reset();
        // The store lets go of the file before it is removed, so that nothing written later brings
        // it back.
        SettingsStore::Instance().UseMemoryOnly();
        fs::remove(settingsFile_);
        content::RestoreAuthoredProfiles();
        GameFixture::TearDown();
    }

    // A start of the program: process-wide state as new, authored records, the settings file as
    // it is on disk, the scene list, and the first scene of the build order. The device speaks
    // Russian, so that choosing English on the language screen is seen in the texts.
    void StartProcess() {
        // The fixture's own hooks give what a new process has: a fresh world and process state.
        GameFixture::TearDown();
        GameFixture::SetUp();
        // The override, the seed and the store come after the fixture's SetUp, because the fresh
        // state it gives would undo them.
        game::DeviceLanguageSource::SetOverride(game::DeviceLanguage::Russian);
        engine::Random::SetSeed(kSeed);
        content::RestoreAuthoredProfiles();
        SettingsStore& store = SettingsStore::Instance();
        // The file is opened before the first scene is requested, so that scenes find the saved
        // settings when they start.
        store.Open(settingsFile_);
        store.AttachToWorld();
        content::RegisterScenes(engine::World::Instance().scenes());
        // Index 0 is the first scene in the build order. The frame after the request lets it take
        // effect before a test looks for objects.
        engine::World::Instance().scenes().RequestLoad(0, engine::LoadSceneMode::Single);
        Frame();
    }
    // The end of a run: the quit hooks save the records, the store writes its file.
    void QuitProcess() {
        // Checked here as well as in TearDown, since a following StartProcess renews the fixture's
        // state.
        ExpectNoErrorsLogged();
        // Quit comes before Save: the records are stored by the quit hooks, and in the other order
        // they would miss the file.
        engine::World::Instance().Quit();
        SettingsStore::Instance().Save();
    }

    static void ExpectNoErrorsLogged() {
        for (const engine::LogEntry& entry : LogEntries()) {
            EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
        }
    }

    // ---- Objects and texts -------------------------------------------------------------------

    static std::string ActiveScene() {
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene != nullptr ? scene->name() : std::string("none");
    }
    // Counts an object that is switched off as not shown, just like one that does not exist. The
    // checks on closed panels rest on this.
    static bool IsShown(const std::string& name) { return engine::Find(name) != nullptr; }
    // A missing object is recorded as a failure and an empty object is returned in its place.
    // Callers get a reference without a null check, and the test goes on to report its other
    // results.
    static GameObject& Shown(const std::string& name) {
        GameObject* object = engine::Find(name);
        if (object == nullptr) {
            ADD_FAILURE() << name << " is not shown";
            static GameObject* nothing = GameObject::Create("Nothing");
            return *nothing;
        }
        return *object;
    }
    // Names such as "BackButton" or "Avatar" occur under several parents, so the search starts
    // from a named parent. If the child is missing, the failure is recorded and the parent is
    // returned.
    static GameObject& ChildOf(const std::string& parent, const std::string& child) {
        GameObject* found = Shown(parent).FindChild(child);
        if (found == nullptr) {
            ADD_FAILURE() << parent << " has no child " << child;
            return Shown(parent);
        }
        return *found;
    }
    static std::string Text(const GameObject& object) {
        auto* label = object.GetComponent<engine::LabelBase>();
        // The text in brackets makes a failed comparison say that the label is missing, where an
        // empty string would look like an empty seat.
        return label != nullptr ? label->text() : std::string("(no label)");
    }
    static std::string Text(const std::string& name) { return Text(Shown(name)); }
    static std::string Picture(const GameObject& object) {
        auto* image = object.GetComponent<engine::Image>();
        return image != nullptr ? image->sprite.name() : std::string("(no image)");
    }
    static std::string Picture(const std::string& name) { return Picture(Shown(name)); }

    // The frame after the tap lets the screen react, so the next line of a test can check the
    // result at once.
    void Tap(const GameObject& object) {
        Input::TapObject(object);
        Frame();
    }
    void Tap(const std::string& name) { Tap(Shown(name)); }
    void BackKey() {
        Input::BackKey();
        Frame();
    }
    bool RunUntilShown(const std::string& name, double limit = kScreenLimitSeconds) {
        return RunUntil([&] { return IsShown(name); }, limit);
    }
    bool RunUntilScene(const std::string& name, double limit = kScreenLimitSeconds) {
        return RunUntil([&] { return ActiveScene() == name; }, limit);
    }

    // ---- Pixels ------------------------------------------------------------------------------

    void Capture() { shot_ = sdl_->Capture(); }
    // Reads the latest capture. Capture must have run before, because shot_ is null until then,
    // and a change on the screen is not seen until it runs again.
    Rgba PixelAt(Vec2 canvasPoint) const {
        return testing_support::CanvasPixel(*shot_, canvasPoint);
    }
    // Canvas units from the bottom-left corner of the object's canvas.
    static Vec2 CanvasPointOf(const GameObject& object) {
        // Climbs to the topmost parent, the canvas, and measures from its lower left corner. With
        // that corner at (-540, -960), an object at (0, 0) gives the point (540, 960).
        const GameObject* root = &object;
        while (root->parent() != nullptr) {
            root = root->parent();
        }
        Vec2 corners[4];
        root->transform().GetWorldCorners(corners);
        return object.transform().position() - corners[0];
    }
    // A grid of points over the object's rectangle, in canvas units.
    static std::vector<Vec2> GridOver(const GameObject& object) {
        // 32 by 32 steps give 1024 points, whatever the size of the object, so the shares above
        // mean the same for large and small ones.
        constexpr int kSteps = 32;
        Vec2 corners[4];
        object.transform().GetWorldCorners(corners);
        const Vec2 centre = CanvasPointOf(object);
        const Vec2 size = corners[2] - corners[0];
        std::vector<Vec2> points;
        for (int i = 0; i < kSteps; ++i) {
            for (int j = 0; j < kSteps; ++j) {
                // Each point is the middle of its cell: the first offset is 0.5/32 - 0.5, about
                // -0.484 of the size, and the last about +0.484, so no point lies on the edge. The
                // grid is laid round the object's position and covers its rectangle when the pivot
                // is in the centre.
                points.push_back(centre + Vec2{size.x * ((i + 0.5f) / kSteps - 0.5f),
                                               size.y * ((j + 0.5f) / kSteps - 0.5f)});
            }
        }
        return points;
    }
    std::vector<Rgba> PixelsAt(const std::vector<Vec2>& points) const {
        std::vector<Rgba> pixels;
        for (Vec2 point : points) {
            pixels.push_back(PixelAt(point));
        }
        return pixels;
    }
    // The object is drawn where it stands: a good part of its rectangle (a tenth for pictures;
    // text covers less) looks different while it is hidden.
    testing::AssertionResult IsDrawn(GameObject& object) {
        const bool text = object.GetComponent<engine::LabelBase>() != nullptr;
        return IsDrawn(object, text ? kShareOfText : kShareOfPicture);
    }
    testing::AssertionResult IsDrawn(GameObject& object, size_t shareDivisor) {
        // The object must be active on entry, as it is switched on at the end. No frame runs
        // between the two captures, so time stands still and the difference comes from hiding the
        // object, including its children, and not from an animation.
        const std::vector<Vec2> points = GridOver(object);
        Capture();
        const std::vector<Rgba> shown = PixelsAt(points);
        object.SetActive(false);
        Capture();
        const std::vector<Rgba> hidden = PixelsAt(points);
        object.SetActive(true);
        const size_t differing = OffscreenFixture::Differing(shown, hidden);
        // The division is whole: 1024 / 10 is 102, so at least 103 points must change for a
        // picture, and 1024 / 40 is 25, so at least 26 for a text.
        if (differing > points.size() / shareDivisor) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << object.name() << " changes only " << differing
                                           << " of " << points.size() << " points when hidden";
    }
    testing::AssertionResult IsDrawn(const std::string& name) { return IsDrawn(Shown(name)); }
    // How bright the upper left corner of the screen is, to see a pop-up's dimmer.
    int BrightnessAtTheCorner() {
        Capture();
        Rgba pixel = PixelAt(kUpperLeft);
        // The sum runs from 0 to 765. The tests for a dimmer ask for a drop of more than 60, on
        // average 20 a channel.
        return pixel.r + pixel.g + pixel.b;
    }

    // ---- The start-up scenes -----------------------------------------------------------------

    // Runs until the splash picture is fully faded in, then checks its colour.
    void ExpectSplashPicture(const std::string& picture, Rgba sky) {
        // The helper runs once for each picture, so the trace adds the picture's name to a
        // failure.
        SCOPED_TRACE(picture);
        engine::Image* image = Shown(picture).GetComponent<engine::Image>();
        // The colour is read only at full opacity; during the fade it would be mixed with what
        // lies behind.
        ASSERT_TRUE(RunUntil([&] { return image->color.a >= 1.0f; }, kScreenLimitSeconds))
            << "never faded in";
        Capture();
        EXPECT_TRUE(OffscreenFixture::Near(PixelAt(kUpperLeft), sky, kGradientTolerance));
        EXPECT_TRUE(IsDrawn(picture));
    }
    // Follows the pictures in the order in which they appear. It has to begin right after a start,
    // because they come and go with time.
    void ExpectSplashAndLogo() {
        ASSERT_EQ(ActiveScene(), "Splash");
        ExpectSplashPicture("splash_1", kSunsetSky);
        ExpectSplashPicture("splash_2", kEmblemSky);
        ASSERT_TRUE(RunUntilScene("Logo")) << "the splash never ended";
        Frame();
        EXPECT_TRUE(IsDrawn("GameLogo"));
        EXPECT_TRUE(IsDrawn("StudioLogo"));
        // StartProcess sets the device to Russian, so this logo must stay away.
        EXPECT_FALSE(IsShown("FrLogo")) << "the French logo is for French devices only";
    }
    static std::vector<game::LanguageSelectionButton*> LanguageButtons() {
        return engine::World::Instance().FindObjectsOfType<game::LanguageSelectionButton>();
    }
    // Taps the button that shows the language's own name; the menu opens in it.
    void ChooseLanguage(const std::string& ownName) {
        // Waits for the buttons themselves, since they are what the next step needs, and only then
        // checks which scene they are in.
        ASSERT_TRUE(RunUntil([] { return !LanguageButtons().empty(); }, kScreenLimitSeconds))
            << "no language screen with buttons after the logo";
        ASSERT_EQ(ActiveScene(), "Language");
        game::LanguageSelectionButton* chosen = nullptr;
        for (game::LanguageSelectionButton* button : LanguageButtons()) {
            // Matches the language's name in its own spelling, so the search works whatever
            // language the device speaks. A button without a text is passed over.
            if (button->buttonText && button->buttonText->text() == ownName) {
                chosen = button;
            }
        }
        ASSERT_NE(chosen, nullptr) << "no button shows " << ownName;
        EXPECT_TRUE(IsDrawn(chosen->button->gameObject()));
        Tap(chosen->button->gameObject());
        ASSERT_TRUE(RunUntilScene("Menu")) << "choosing a language did not open the menu";
        Frame();
    }
    // From the first scene to the menu in English.
    void ReachTheMenu() {
        // Used at each start, also after a restart: the splash, the logo and the language screen
        // come up again even with saved settings.
        ExpectSplashAndLogo();
        ChooseLanguage("English");
        EXPECT_EQ(game::Localisation::CurrentLanguage, game::DeviceLanguage::English);
        // The device language would give a Russian text, so "Play" shows that the choice took
        // effect and not a default.
        EXPECT_EQ(Text("PlayButtonText"), "Play") << "English, not the device's Russian";
    }

    // ---- The menu ----------------------------------------------------------------------------

    void SwitchMusicAndSoundOff() {
        // Starts and ends on the menu with the settings panel closed. The commentary stays on as
        // the counterpart for the comparison of the two switches.
        Tap("SettingsButton");
        ASSERT_TRUE(IsShown("SettingsPanel"));
        Tap("MusicToggle");
        Tap("SoundSwitch");
        EXPECT_FALSE(Shown("MusicToggle").GetComponent<engine::Toggle>()->isOn());
        ExpectSoundOffCommentaryOn();
        Tap("BackButton");
        EXPECT_FALSE(IsShown("SettingsPanel"));
    }
    // The two picture switches side by side: one off, one on, and drawn so.
    void ExpectSoundOffCommentaryOn() {
        EXPECT_EQ(Picture("SoundSwitch"), "toggle_off");
        EXPECT_EQ(Picture("CommentarySwitch"), "toggle_on");
        Capture();
        // Shifts the grid of one switch by the distance between the two, so point i lies at the
        // same place within each picture. This needs switches of equal size.
        const Vec2 between =
            CanvasPointOf(Shown("CommentarySwitch")) - CanvasPointOf(Shown("SoundSwitch"));
        std::vector<Vec2> sound = GridOver(Shown("SoundSwitch"));
        std::vector<Vec2> commentary;
        for (Vec2 point : sound) {
            commentary.push_back(point + between);
        }
        // With 1024 points, more than 102 must differ between the two pictures.
        EXPECT_GT(OffscreenFixture::Differing(PixelsAt(sound), PixelsAt(commentary)),
                  sound.size() / 10)
            << "the off switch looks like the on one";
    }
    // The first opening of the selection screen goes to the editor of the first profile.
    void EditTheFirstProfile() {
        // Works only with settings in which the selection was never opened, as later openings go
        // straight to the seats.
        Tap("PlayButton");
        ASSERT_TRUE(IsShown("PlayerSettingsPanel")) << "the first opening opens the editor";
        EXPECT_EQ(Shown("NameInput").GetComponent<engine::InputFieldBase>()->text(), "Player");

        // Measured with the editor already open, so that the drop below comes from the avatar grid
        // alone.
        const int before = BrightnessAtTheCorner();
        Tap("SelectedAvatar");
        ASSERT_TRUE(IsShown("SelectingAvatarPanel"));
        EXPECT_LT(BrightnessAtTheCorner(), before - 60) << "the avatar grid dims the editor";
        EXPECT_TRUE(IsDrawn(kChosenAvatar));
        Tap(kChosenAvatar);
        EXPECT_FALSE(IsShown("SelectingAvatarPanel")) << "choosing closes the grid";
        EXPECT_EQ(Picture("SelectedAvatar"), kChosenAvatarPicture);

        Tap("NameInput");
        // One Backspace for each of the six letters of "Player", the name checked above, so the
        // typed name replaces it instead of being added to it.
        for (int i = 0; i < 6; ++i) {
            Input::Key(engine::KeyCode::Backspace);
        }
        Input::TypeText(kTypedName);
        // The keys and the text are sent without frames between them; this frame brings the result
        // to the label before it is read.
        Frame();
        EXPECT_EQ(Text("TypedName"), kTypedName);
        Tap("SaveButton");
        ASSERT_TRUE(IsShown("PlayerSelectionPanel")) << "saving returns to the seats";
    }
    void ExpectSeat(int seat, const std::string& name, const std::string& avatar,
                    const std::string& icon) {
        // The name label has a name of its own, such as "Seat1Name", but "Avatar" and "Icon" are
        // the same under each seat and are looked up below it.
        const std::string seatName = "Seat" + std::to_string(seat);
        SCOPED_TRACE(seatName);
        EXPECT_EQ(Text(seatName + "Name"), name);
        EXPECT_EQ(Picture(ChildOf(seatName, "Avatar")), avatar);
        EXPECT_EQ(Picture(ChildOf(seatName, "Icon")), icon);
    }
    // The chooser's entry that shows the name.
    static GameObject* ChoiceNamed(const std::string& name) {
        // Tries up to four entries and leaves out those not shown. The name is compared, not the
        // position, so the order of the bots does not matter. Without a match the result is null,
        // which the caller checks.
        for (int i = 1; i <= 4; ++i) {
            const std::string choice = "Choice" + std::to_string(i);
            if (IsShown(choice) && Text(choice + "Name") == name) {
                return engine::Find(choice);
            }
        }
        return nullptr;
    }
    // The second seat emptied and filled again with a bot of the chooser: two seats in all.
    void SeatTheChosenBotSecond() {
        // The second seat is taken at this point, so it is emptied first; a tap on the empty seat
        // then opens the chooser.
        Tap(ChildOf("Seat2", "RemoveButton"));
        EXPECT_EQ(Text("Seat2Name"), "");
        Tap("Seat2");
        ASSERT_TRUE(IsShown("ChoosingPlayersPanel"));
        GameObject* bot = ChoiceNamed(kChosenBot);
        ASSERT_NE(bot, nullptr) << "the chooser offers no " << kChosenBot;
        EXPECT_TRUE(IsDrawn(*bot));
        Tap(*bot);
        EXPECT_FALSE(IsShown("ChoosingPlayersPanel"));
    }
    // Called before the match and again after the restart, so the same expectations prove that the
    // seats were saved.
    void ExpectTheEditedSeats() {
        ExpectSeat(1, kTypedName, kChosenAvatarPicture, "icon_human");
        ExpectSeat(2, kChosenBot, "avatar_robot_02", "icon_bot");
        for (int seat : {3, 4}) {
            EXPECT_EQ(Text("Seat" + std::to_string(seat) + "Name"), "") << seat;
        }
        EXPECT_TRUE(IsDrawn(ChildOf("Seat1", "Avatar")));
    }

    // ---- The match ---------------------------------------------------------------------------

    static game::SinglePlayerOfflineController* Controller() {
        return engine::FindObjectOfType<game::SinglePlayerOfflineController>();
    }
    // What a person on the human seat does: throws when the button is offered, then takes the
    // first token that pulses.
    static void PlayTheHumanSeat() {
        // Runs each time the match loop tests its condition and makes at most one tap, so the game
        // can answer before the next. It does nothing before the controller and the first turn
        // exist, or while the bot plays.
        game::SinglePlayerOfflineController* controller = Controller();
        if (controller == nullptr || !controller->TurnOf || controller->TurnOf->IsBot()) {
            return;
        }
        const game::Player& seat = *controller->TurnOf;
        // The button is reached by its fixed place among the panel's children, so a change in
        // their order must go together with PanelLayout. at() throws if the panel has too few.
        GameObject& throwButton =
            *seat.playerHUD->gameObject().children().at(game::PanelLayout::kThrowButton);
        // While the button is active a throw is due, so the tokens are looked at only once it is
        // gone.
        if (throwButton.activeInHierarchy()) {
            Input::TapObject(throwButton);
            return;
        }
        // Taking the first token that may move needs no strategy, and the course of the match
        // stays repeatable. If none can move, nothing is tapped and play goes on by itself.
        for (const auto& token : seat.tokens) {
            if (token && token->CanMove) {
                Input::TapObject(token->gameObject());
                return;
            }
        }
    }
    void StartTheMatch() {
        ASSERT_TRUE(RunUntilScene("Game")) << "start did not load the game";
        Frame();
        // One human and one bot is what both the edited and the first-run seats give, so the check
        // holds for each test that comes here.
        EXPECT_EQ(game::GameConfig::NumberOfPlayers, 1);
        EXPECT_EQ(game::GameConfig::NumberOfBots, 1);
        EXPECT_TRUE(IsDrawn("Wheel"));
        // The menu has a button of this name too; by now the Game scene is the active one and this
        // is its own.
        Tap("PlayButton");
        // A controller alone is not enough: the match counts as begun when someone has the turn
        // and that player's tokens exist.
        ASSERT_TRUE(RunUntil(
            [] {
                auto* controller = Controller();
                return controller != nullptr && controller->TurnOf &&
                       !controller->TurnOf->tokens.empty();
            },
            kScreenLimitSeconds))
            << "the match did not begin";
    }
    // Plays to the final screen and checks that it shows the winner first.
    void PlayToTheFinalScreen() {
        // Play's real-time freezes only let a person read the die and the comments; without
        // them the match takes a fraction of the frames.
        game::Pause::ShouldPauseWorkNow = false;
        // The condition also drives the game: each call first plays for the human seat and then
        // looks for the end. Both the screen and the log line are needed, so the checks below do
        // not run on a half-finished end.
        ASSERT_TRUE(RunUntil(
            [] {
                PlayTheHumanSeat();
                return IsShown("FinalScreen") && Logged("** GAME-OVER **");
            },
            kMatchLimitSeconds))
            << "the match did not end in " << kMatchLimitSeconds << " s of game time";
        // Four tokens around the board take dozens of throws; the human seat had its share.
        EXPECT_GE(LogCount("Player's move"), 10u) << "the human seat hardly played";
        // Together with the count above this shows that both seats took part in the match.
        EXPECT_TRUE(Logged(" Bot Move ..")) << "the bot never moved";
        const game::RankTable& ranks = Controller()->RANK_TABLE;
        ASSERT_EQ(ranks.size(), 2u);
        // Two entries of the same colour would pass the size check but leave one seat without a
        // place.
        ASSERT_NE(ranks[0].first, ranks[1].first);
        // Either seat may win, so the checks below start from the rank table instead of expecting
        // a certain winner.
        const game::Player& winner = SeatOf(ranks[0].first);
        for (const auto& token : winner.tokens) {
            ASSERT_TRUE(token && token->CurrentSquare() != nullptr);
            EXPECT_EQ(token->CurrentSquare()->squareType, game::SquareTypes::HOME)
                << "every token of the winner is home";
        }
        const std::string winnerName = NameOnThePanel(winner);
        const std::vector<std::string> seated = {kTypedName, kChosenBot};
        EXPECT_NE(std::find(seated.begin(), seated.end(), winnerName), seated.end()) << winnerName;
        EXPECT_EQ(Text(ChildOf("Place 1", "Name")), winnerName) << "the winner first";
        EXPECT_EQ(Text(ChildOf("Place 2", "Name")), NameOnThePanel(SeatOf(ranks[1].first)));
        EXPECT_FALSE(IsShown("Place 3")) << "no third seat played";
        // Each seat has its own picture, so this catches a winner's name shown with the loser's
        // avatar.
        EXPECT_EQ(Picture("Place 1"),
                  winnerName == kTypedName ? kChosenAvatarPicture : "avatar_robot_02");
        EXPECT_TRUE(IsDrawn("Place 1"));
        EXPECT_TRUE(IsDrawn("Crown"));
        GameObject* title = ChildShowing(Shown("FinalScreen"), "Winner!");
        ASSERT_NE(title, nullptr) << "the final screen does not say Winner!";
        EXPECT_TRUE(IsDrawn(*title));
    }
    // A colour without a seat is recorded as a failure and the first seat is returned, so callers
    // need no null check. There must be at least one seat.
    static const game::Player& SeatOf(game::TokenColors color) {
        for (const auto& seat : Controller()->players) {
            if (seat->colorPlayer == color) {
                return *seat;
            }
        }
        ADD_FAILURE() << "no seat of " << game::ToString(color);
        return *Controller()->players.front();
    }
    static std::string NameOnThePanel(const game::Player& seat) {
        // Both links are checked before use, and the text in brackets names the missing label in a
        // failed comparison.
        return seat.playerHUD && seat.playerHUD->playerNameLabel
                   ? seat.playerHUD->playerNameLabel->text()
                   : std::string("(no name label)");
    }
    // The direct child whose label shows the text.
    static GameObject* ChildShowing(const GameObject& parent, const std::string& text) {
        // Looks one level deep only and returns null if no child shows exactly this text.
        for (const auto& child : parent.children()) {
            if (child->GetComponent<engine::LabelBase>() != nullptr && Text(*child) == text) {
                return child.get();
            }
        }
        return nullptr;
    }

    std::unique_ptr<engine::SdlBackend> sdl_;
    // The latest capture, replaced by each call of Capture, also by those inside IsDrawn and
    // BrightnessAtTheCorner.
    engine::SurfacePtr shot_;
    fs::path settingsFile_;
};

// Two runs over one settings file: the first changes the name, avatar, seats, music and sound and
// plays a match, and the second must find the changes again.
TEST_F(FullFlowTest, FromTheSplashThroughATwoSeatMatchBackToTheMenuAndAfterARestart) {
    ReachTheMenu();
    EXPECT_TRUE(IsDrawn("Logo"));
    EXPECT_TRUE(IsDrawn("PlayButton"));
    SwitchMusicAndSoundOff();
    EditTheFirstProfile();
    EXPECT_EQ(Text("Profile1Name"), kTypedName);
    SeatTheChosenBotSecond();
    ExpectTheEditedSeats();

    Tap("StartButton");
    StartTheMatch();
    PlayToTheFinalScreen();
    // An ASSERT that fails in a helper leaves only that helper, so the test has to stop here
    // itself; the steps below need the final screen.
    if (HasFatalFailure()) {
        return;
    }
    Tap(ChildOf("FinalScreen", "BackToMenu"));
    ASSERT_TRUE(RunUntilScene("Menu")) << "the final screen's button did not open the menu";
    Frame();
    EXPECT_TRUE(IsShown("MainPanel"));
    EXPECT_TRUE(IsDrawn("PlayButton"));
    // Without this end of the run the records would not reach the file, and the second start would
    // find nothing saved.
    QuitProcess();

    // A second run with the same settings file.
    StartProcess();
    ReachTheMenu();
    Tap("PlayButton");
    ASSERT_TRUE(IsShown("PlayerSelectionPanel")) << "only the first opening opens the editor";
    EXPECT_EQ(Text("Profile1Name"), kTypedName);
    EXPECT_EQ(Picture("Profile1"), kChosenAvatarPicture);
    ExpectTheEditedSeats();
    Tap(ChildOf("PlayerSelectionPanel", "BackButton"));
    Tap("SettingsButton");
    EXPECT_FALSE(Shown("MusicToggle").GetComponent<engine::Toggle>()->isOn());
    // The toggle shows the setting and this flag is what the game holds, so both must come back
    // from the file.
    EXPECT_FALSE(game::GameConfig::IsBG_Music);
    ExpectSoundOffCommentaryOn();
}

// Pins the first-run values that the other tests build on: the name "Player" that is deleted
// letter by letter, and the bot in the second seat that is removed.
TEST_F(FullFlowTest, AFreshSettingsFileGivesOneHumanPlayerAndOneBotSeated) {
    ReachTheMenu();
    Tap("PlayButton");
    ASSERT_TRUE(IsShown("PlayerSettingsPanel")) << "the first opening opens the editor";
    EXPECT_EQ(Shown("NameInput").GetComponent<engine::InputFieldBase>()->text(), "Player");
    EXPECT_EQ(Picture("SelectedAvatar"), "avatar_01");
    EXPECT_TRUE(IsDrawn("SelectedAvatar"));
    // Saved without a change, so the seats below show the authored values.
    Tap("SaveButton");
    ASSERT_TRUE(IsShown("PlayerSelectionPanel"));
    ExpectSeat(1, "Player", "avatar_01", "icon_human");
    ExpectSeat(2, "Bot Bolt", "avatar_robot_01", "icon_bot");
    for (int seat : {3, 4}) {
        EXPECT_EQ(Text("Seat" + std::to_string(seat) + "Name"), "") << seat;
    }
    Tap(ChildOf("PlayerSelectionPanel", "BackButton"));
    Tap("SettingsButton");
    EXPECT_TRUE(Shown("MusicToggle").GetComponent<engine::Toggle>()->isOn());
    EXPECT_EQ(Picture("SoundSwitch"), "toggle_on");
    EXPECT_EQ(Picture("CommentarySwitch"), "toggle_on");
}

TEST_F(FullFlowTest, TheMenuBackKeyClosesPopUpsThenTogglesTheQuitPrompt) {
    ReachTheMenu();
    // The reference for the whole test, taken before a pop-up is open.
    const int undimmed = BrightnessAtTheCorner();
    Tap("PlayButton");
    Tap("SelectedAvatar");
    ASSERT_TRUE(IsShown("SelectingAvatarPanel"));
    BackKey();
    EXPECT_FALSE(IsShown("SelectingAvatarPanel"));
    BackKey();
    EXPECT_FALSE(IsShown("PlayerSettingsPanel")) << "back saves and leaves the editor";
    ASSERT_TRUE(IsShown("PlayerSelectionPanel"));
    Tap("Seat3");
    ASSERT_TRUE(IsShown("ChoosingPlayersPanel"));
    BackKey();
    EXPECT_FALSE(IsShown("ChoosingPlayersPanel"));
    // Compared exactly, without a tolerance: the same sky is drawn again, so even a faint dimmer
    // would show.
    EXPECT_EQ(BrightnessAtTheCorner(), undimmed) << "no dimmer is left over";

    // The seats are still on the screen here, and the next back key opens the quit prompt over
    // them.
    BackKey();
    ASSERT_TRUE(IsShown("QuitPanel"));
    EXPECT_TRUE(IsDrawn(ChildOf("QuitPanel", "Panel")));
    EXPECT_LT(BrightnessAtTheCorner(), undimmed - 60) << "the quit prompt dims the menu";
    BackKey();
    EXPECT_FALSE(IsShown("QuitPanel"));
    // Closing the prompt with the back key must count as staying, not as agreeing to quit.
    EXPECT_FALSE(engine::World::Instance().quitRequested());
}

TEST_F(FullFlowTest, TheTutorialOpensOnTopWithTheBackKeyOffAndClosesAgain) {
    ReachTheMenu();
    // The pointer is used again after the tutorial has closed. That works because the menu stays
    // loaded below it.
    auto* backKey = engine::FindObjectOfType<game::BackButtonInMenuScene>();
    ASSERT_NE(backKey, nullptr);
    Tap("TutorialButton");
    ASSERT_TRUE(RunUntilShown("TutorialCanvas")) << "the tutorial did not open";
    Frame();
    EXPECT_EQ(ActiveScene(), "Menu") << "loaded on top, not instead";
    EXPECT_FALSE(backKey->ShouldBackButtonWork);
    EXPECT_FALSE(Shown("MenuCanvas").GetComponent<engine::Canvas>()->enabled())
        << "the menu's canvases are off under the tutorial";
    EXPECT_TRUE(IsDrawn("Window"));
    EXPECT_TRUE(IsDrawn(ChildOf("Window", "Title")));
    // The quit prompt must not open, and the tutorial must not close either: the key does nothing
    // at all.
    BackKey();
    EXPECT_FALSE(IsShown("QuitPanel")) << "the back key is off while the tutorial is open";
    EXPECT_TRUE(IsShown("TutorialCanvas"));

    Tap(ChildOf("Window", "CloseButton"));
    ASSERT_TRUE(RunUntil([] { return !IsShown("TutorialCanvas"); }, kScreenLimitSeconds));
    Frame();
    EXPECT_TRUE(backKey->ShouldBackButtonWork);
    // The canvas was switched off, not destroyed, so it has to come back on when the tutorial
    // closes.
    EXPECT_TRUE(Shown("MenuCanvas").GetComponent<engine::Canvas>()->enabled());
    EXPECT_TRUE(IsDrawn("PlayButton"));
    BackKey();
    EXPECT_TRUE(IsShown("QuitPanel")) << "the back key works again";
}

// Adds a short way to the game for the tests that need the Game scene but not the checks of the
// menu.
class FullFlowGameTest : public FullFlowTest {
  protected:
    // Through the menu with the first-run seats to the game's wheel view.
    void ReachTheWheel() {
        // Needs a fresh settings file: only then does the play button open the editor, whose save
        // button leads to the seats. With saved settings the tap on "SaveButton" would find
        // nothing.
        ReachTheMenu();
        Tap("PlayButton");
        Tap("SaveButton");
        Tap("StartButton");
        ASSERT_TRUE(RunUntilScene("Game"));
        Frame();
    }
};

TEST_F(FullFlowGameTest, ThePausePanelOpensAndClosesOnTheBoard) {
    ReachTheWheel();
    StartTheMatch();
    // Taken on the running board, since its corner need not be as bright as the menu's.
    const int playing = BrightnessAtTheCorner();
    Tap("PauseButton");
    ASSERT_TRUE(IsShown("PausePanel"));
    EXPECT_TRUE(IsDrawn(ChildOf("PausePanel", "Panel")));
    EXPECT_LT(BrightnessAtTheCorner(), playing - 60) << "the pause panel dims the board";
    Tap(ChildOf("Panel", "Continue"));
    EXPECT_FALSE(IsShown("PausePanel"));
}

TEST_F(FullFlowGameTest, TheGameBackKeyPausesOnTheBoardAndLeavesTheWheelForTheMenu) {
    ReachTheWheel();
    ASSERT_NE(engine::FindObjectOfType<game::PauseInGameScene>(), nullptr)
        << "the Game scene has no back-key handling";
    StartTheMatch();
    // The match has begun, so the key opens the pause panel here; on the wheel view the same key
    // leaves the scene.
    BackKey();
    EXPECT_TRUE(IsShown("PausePanel")) << "back pauses";
    BackKey();
    EXPECT_FALSE(IsShown("PausePanel")) << "back again continues";

    QuitProcess();
    // Removed between the two runs, so that the second start is a first run again and
    // ReachTheWheel finds the editor it expects.
    fs::remove(settingsFile_);
    StartProcess();
    ReachTheWheel();
    // Pressed before the game's own play button is tapped, so the wheel view is still open.
    BackKey();
    EXPECT_TRUE(RunUntilScene("Menu")) << "back on the wheel view opens the menu";
}

}  // namespace
