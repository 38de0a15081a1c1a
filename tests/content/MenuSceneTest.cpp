/*
 * Drives the real menu by taps and keys and checks what is on show, who sits where and what
 * reaches the settings store. A test begins in a fresh first run, in English and with no settings
 * file, and a restart is played as QuitProcess followed by StartProcess, so that what carries over
 * has to pass through the file. The helpers look objects up by name, and Tap and BackKey run a
 * frame before the next check. The second fixture repeats the restart with another device
 * language, where bots' names are translated and a person's name is kept as stored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "GameFixture.h"
#include "TemporaryPath.h"
#include "content/profiles/Profiles.h"
#include "content/scenes/MenuScene.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/InputFieldBase.h"
#include "engine/canvas/LabelBase.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SettingsStore.h"
#include "game/core/GameConfig.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/localisation/Localisation.h"

namespace {

using engine::GameObject;
using engine::Input;
using engine::SceneManager;
using engine::SettingsStore;
using game::GameConfig;
namespace fs = std::filesystem;

// The menu with the shipped pictures, sounds and language files, a stand-in for the game scene
// to start, and a settings file of its own.
class MenuSceneTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        game::DeviceLanguageSource::SetOverride(game::DeviceLanguage::English);
        // The test's own name goes into the file name, as in
        // "menu-RemovingASeatLeavesTooFewToStart.json", so tests that run side by side do not
        // share a file.
        settingsFile = testing_support::TemporaryPath(
            "menu-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
            ".json");
        // A file left by an aborted run would end the first-run state the tests begin in, so it
        // goes before StartProcess opens the store. Removing a file that does not exist is no
        // error.
        fs::remove(settingsFile);
        StartProcess();
    }
    void TearDown() override {
        // The store and the profile records outlive a test, so both are put back here, and the
        // store is turned away from the file before the file is deleted.
        SettingsStore::Instance().UseMemoryOnly();
        fs::remove(settingsFile);
        content::RestoreAuthoredProfiles();
        GameFixture::TearDown();
    }

    // What a start of the program gives the menu: authored records, the settings file as it is
    // on disk, and a fresh world that opens the menu.
    void StartProcess() {
        // The order imitates a new process: the old world goes first, then the records return to
        // their authored values, and then the file is opened. Without the restore, a value still
        // in memory from the run before could pass for one read back from disk.
        engine::World::Reset();
        content::RestoreAuthoredProfiles();
        SettingsStore::Instance().Open(settingsFile);
        SceneManager& scenes = SceneManager::Get();
        scenes.AddToBuildList("Menu", content::BuildMenuScene);
        // The single object GameRoot is the mark by which tests tell that the game scene was
        // loaded.
        scenes.AddToBuildList("Game", [](engine::Scene&) { GameObject::Create("GameRoot"); });
        SceneManager::LoadScene("Menu");
        Frame();
    }
    // The end of a run: the quit hooks save the records, the store writes its file.
    void QuitProcess() {
        // Quit comes before Save because its hooks put the records into the store; saved the other
        // way round, the file would miss them.
        engine::World::Instance().Quit();
        SettingsStore::Instance().Save();
    }

    // Looks among active objects, so a panel that exists but is hidden counts as missing here. A
    // missing name is a non-fatal failure: it is reported and the test runs on.
    static GameObject& Shown(const std::string& name) {
        GameObject* object = engine::Find(name);
        if (object == nullptr) {
            ADD_FAILURE() << name << " is not shown";
            static GameObject* nothing = GameObject::Create("Nothing");
            return *nothing;
        }
        return *object;
    }
    static bool IsShown(const std::string& name) { return engine::Find(name) != nullptr; }
    void Tap(const std::string& name) {
        Input::TapObject(Shown(name));
        Frame();
    }
    void BackKey() {
        Input::BackKey();
        Frame();
    }
    static std::string Text(const std::string& name) {
        return Shown(name).GetComponent<engine::LabelBase>()->text();
    }
    static std::string Picture(const std::string& name) {
        return Shown(name).GetComponent<engine::Image>()->sprite.name();
    }
    // Seats share the names of their children, such as "Avatar" and "Icon", so the child is looked
    // up below its own seat. A missing child gives "none", which fails the comparison with a
    // readable text.
    static std::string ChildPicture(const std::string& name, const std::string& child) {
        GameObject* found = Shown(name).FindChild(child);
        return found != nullptr ? found->GetComponent<engine::Image>()->sprite.name() : "none";
    }
    // The first run's first opening of the selection screen goes to the editor; saving it
    // returns to the selection screen.
    void OpenSelectionThroughTheFirstEditor() {
        // Holds for a first run alone: once a profile has been saved, PlayButton leads straight to
        // the selection screen and there is no SaveButton to tap.
        Tap("PlayButton");
        Tap("SaveButton");
    }

    fs::path settingsFile;
};

TEST_F(MenuSceneTest, TheMenuBuildsAndRunsWithoutComplaint) {
    // A second of running lets the start and the first updates write their log; an entry of
    // another level than Info then fails the test with its own text.
    RunSeconds(1.0);
    for (const engine::LogEntry& entry : LogEntries()) {
        EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.text;
    }
    for (const char* shown : {"MainPanel", "Logo", "PlayButton", "SettingsButton", "TutorialButton",
                              "QuitButton", "PlayButtonText"}) {
        EXPECT_TRUE(IsShown(shown)) << shown;
    }
    // The second lookup includes inactive objects, which tells a panel that is hidden from one
    // that was never built.
    for (const char* hidden :
         {"PlayerSelectionPanel", "PlayerSettingsPanel", "ChoosingPlayersPanel",
          "SelectingAvatarPanel", "QuitPanel", "SettingsPanel", "HelpBlocks"}) {
        EXPECT_FALSE(IsShown(hidden)) << hidden;
        EXPECT_NE(engine::World::Instance().Find(hidden, true), nullptr) << hidden;
    }
}

TEST_F(MenuSceneTest, TheFirstRunSeatsOneHumanAndOneBotAfterTheEditorForTheFirstProfile) {
    Tap("PlayButton");
    ASSERT_TRUE(IsShown("PlayerSettingsPanel")) << "the first opening opens the editor";
    EXPECT_FALSE(IsShown("PlayerSelectionPanel"));
    EXPECT_EQ(Shown("NameInput").GetComponent<engine::InputFieldBase>()->text(), "Player");
    EXPECT_EQ(Picture("SelectedAvatar"), "avatar_01");
    Tap("SaveButton");

    ASSERT_TRUE(IsShown("PlayerSelectionPanel"));
    EXPECT_EQ(Text("Seat1Name"), "Player");
    EXPECT_EQ(ChildPicture("Seat1", "Icon"), "icon_human");
    EXPECT_EQ(Text("Seat2Name"), "Bot Bolt");
    EXPECT_EQ(ChildPicture("Seat2", "Icon"), "icon_bot");
    EXPECT_EQ(ChildPicture("Seat2", "Avatar"), "avatar_robot_01");
    // An empty seat keeps its avatar object and shows nothing through an alpha of zero, so the
    // test reads the colour and not whether the child exists.
    for (const char* empty : {"Seat3", "Seat4"}) {
        EXPECT_EQ(Text(std::string(empty) + "Name"), "") << empty;
        EXPECT_EQ(Shown(empty).FindChild("Avatar")->GetComponent<engine::Image>()->color.a, 0.0f);
    }
    EXPECT_EQ(Text("Profile1Name"), "Player");
    EXPECT_EQ(Picture("Profile2"), "avatar_placeholder") << "a profile still to be filled in";
    // Two seated players are enough to start, hence the full alpha;
    // RemovingASeatLeavesTooFewToStart expects 0.75 with one.
    EXPECT_EQ(Shown("StartButton").GetComponent<engine::Image>()->color.a, 1.0f);

    Tap("BackButton");
    Tap("PlayButton");
    EXPECT_TRUE(IsShown("PlayerSelectionPanel")) << "only the first opening opens the editor";
}

TEST_F(MenuSceneTest, AChosenBotTakesASeatAndStartLoadsTheGameWithTheCounts) {
    OpenSelectionThroughTheFirstEditor();
    Tap("Seat3");
    ASSERT_TRUE(IsShown("ChoosingPlayersPanel"));
    EXPECT_EQ(Text("Choice1Name"), "Player") << "the complete human profile first";
    EXPECT_FALSE(Shown("Choice1").GetComponent<engine::Button>()->interactable())
        << "it is seated already";
    EXPECT_EQ(Text("Choice3Name"), "Captain Six");
    Tap("Choice3");
    EXPECT_FALSE(IsShown("ChoosingPlayersPanel"));
    EXPECT_EQ(Text("Seat3Name"), "Captain Six");

    Tap("StartButton");
    // Tap has already run one frame for the click; this one more lets the scene load it asked for
    // take place before GameRoot is looked up.
    Frame();
    EXPECT_TRUE(IsShown("GameRoot"));
    // Seat 1 holds the human and seats 2 and 3 hold bots, which makes one player and two bots.
    EXPECT_EQ(GameConfig::NumberOfPlayers, 1);
    EXPECT_EQ(GameConfig::NumberOfBots, 2);
    EXPECT_EQ(SettingsStore::Instance().GetString("Seat3_ProfileName"), "Captain Six");
    // Seat names count from 1 and the records from 0, so index 2 is Seat3.
    EXPECT_EQ(content::SeatRecords()[2]->ProfileImage.name(), "avatar_robot_03");
}

TEST_F(MenuSceneTest, TheSmartBotsSwitchSeatsTheBotsOfTheKindItShowsAndIsKept) {
    Tap("SettingsButton");
    EXPECT_EQ(Picture("SmartBotsSwitch"), "toggle_off") << "plain bots by default";
    Tap("SmartBotsSwitch");
    EXPECT_EQ(Picture("SmartBotsSwitch"), "toggle_on");
    EXPECT_EQ(SettingsStore::Instance().GetInt("SmartBots"), 1);
    Tap("BackButton");

    OpenSelectionThroughTheFirstEditor();
    Tap("StartButton");
    Frame();
    ASSERT_TRUE(IsShown("GameRoot"));
    EXPECT_TRUE(content::SeatRecords()[1]->IsBot);
    EXPECT_TRUE(content::SeatRecords()[1]->IsSmartBot) << "the bot seat plays the stronger kind";
    EXPECT_FALSE(content::SeatRecords()[0]->IsSmartBot) << "a human seat is no bot of any kind";

    QuitProcess();
    StartProcess();
    Tap("SettingsButton");
    EXPECT_EQ(Picture("SmartBotsSwitch"), "toggle_on") << "kept across a restart";
    // The first run played this seat as a smart bot. Switching off after the restart must reach
    // the seat at the next start, whatever the earlier run left behind.
    Tap("SmartBotsSwitch");
    Tap("BackButton");
    // No editor comes in between this time, as the first run has already saved the profile.
    Tap("PlayButton");
    Tap("StartButton");
    Frame();
    ASSERT_TRUE(IsShown("GameRoot"));
    EXPECT_FALSE(content::SeatRecords()[1]->IsSmartBot) << "switched off: the plain bot";
}

TEST_F(MenuSceneTest, RemovingASeatLeavesTooFewToStart) {
    OpenSelectionThroughTheFirstEditor();
    // Each seat has a RemoveButton of its own, so it is found below Seat2 and not by name in the
    // whole scene.
    Input::TapObject(*Shown("Seat2").FindChild("RemoveButton"));
    Frame();
    EXPECT_EQ(Text("Seat2Name"), "");
    Tap("StartButton");
    Frame();
    // One player is left, so the tap on the start button must load nothing, and the button is
    // drawn paler.
    EXPECT_FALSE(IsShown("GameRoot"));
    EXPECT_EQ(Shown("StartButton").GetComponent<engine::Image>()->color.a, 0.75f);
}

TEST_F(MenuSceneTest, TheBackKeyClosesPopUpsInOrderThenShowsAndHidesTheQuitPrompt) {
    // On a first run this opens the editor. The avatar picker and the help are then opened on top
    // of it in turn, and one press of the back key closes just the top one.
    Tap("PlayButton");
    Tap("SelectedAvatar");
    EXPECT_TRUE(IsShown("SelectingAvatarPanel"));
    BackKey();
    EXPECT_FALSE(IsShown("SelectingAvatarPanel"));
    Tap("HelpButton");
    EXPECT_TRUE(IsShown("EditorHelpPage1"));
    BackKey();
    EXPECT_FALSE(IsShown("EditorHelpPage1"));
    BackKey();
    EXPECT_FALSE(IsShown("PlayerSettingsPanel")) << "back saves and leaves the editor";
    EXPECT_TRUE(IsShown("PlayerSelectionPanel"));

    Tap("Seat4");
    BackKey();
    EXPECT_FALSE(IsShown("ChoosingPlayersPanel"));
    Tap("HelpButton");
    EXPECT_TRUE(IsShown("SelectionHelpPage1"));
    EXPECT_EQ(Text("Seat4Name"), "Player 4") << "sample players fill the seats under help";
    BackKey();
    EXPECT_FALSE(IsShown("SelectionHelpPage1"));
    EXPECT_EQ(Text("Seat4Name"), "");

    // With no pop-up left, the back key toggles the quit prompt: the first press shows it, the
    // second hides it, and the third shows it again for the YesButton.
    BackKey();
    EXPECT_TRUE(IsShown("QuitPanel"));
    BackKey();
    EXPECT_FALSE(IsShown("QuitPanel"));
    BackKey();
    Tap("YesButton");
    EXPECT_TRUE(engine::World::Instance().quitRequested());
}

TEST_F(MenuSceneTest, AnEditedProfileIsThereAgainAfterARestart) {
    Tap("PlayButton");
    Tap("SelectedAvatar");
    Tap("Avatar5");
    EXPECT_FALSE(IsShown("SelectingAvatarPanel"));
    Tap("NameInput");
    // Six backspaces clear the six letters of "Player", the name a first run starts with, so that
    // "Anna" stands alone.
    for (int i = 0; i < 6; ++i) {
        Input::Key(engine::KeyCode::Backspace);
    }
    Input::TypeText("Anna");
    Frame();
    // The kind is changed to bot and back, so the profile must end up human; the icon of seat 1
    // confirms it after the restart.
    Tap("BotButton");
    Tap("HumanButton");
    Tap("SaveButton");
    EXPECT_EQ(Text("Profile1Name"), "Anna");
    EXPECT_EQ(Text("Seat1Name"), "Anna") << "the seat that held the profile follows the edit";
    QuitProcess();

    StartProcess();
    Tap("PlayButton");
    ASSERT_TRUE(IsShown("PlayerSelectionPanel"));
    EXPECT_EQ(Text("Profile1Name"), "Anna");
    EXPECT_EQ(Picture("Profile1"), "avatar_05");
    EXPECT_EQ(Text("Seat1Name"), "Anna");
    EXPECT_EQ(ChildPicture("Seat1", "Icon"), "icon_human");
    EXPECT_EQ(Text("Seat2Name"), "Bot Bolt");
}

TEST_F(MenuSceneTest, TheSoundAndCommentarySwitchesAreKeptAcrossARestart) {
    Tap("SettingsButton");
    // All three start switched on, so one tap turns each of them off.
    for (const char* control : {"MusicToggle", "SoundSwitch", "CommentarySwitch"}) {
        Tap(control);
    }
    SettingsStore& store = SettingsStore::Instance();
    EXPECT_EQ(store.GetInt("IsBG_Music"), 1) << "the panel's keys store 1 for off";
    EXPECT_EQ(store.GetInt("IsSoundEnabled"), 0);
    EXPECT_EQ(store.GetInt("KeyInPlayerPrefsForSavingSettingsOfComments"), 0);
    EXPECT_FALSE(GameConfig::IsBG_Music);
    Tap("BackButton");
    EXPECT_FALSE(IsShown("SettingsPanel"));
    QuitProcess();

    // This static value survives the reset of the world. Setting it to the wrong value first
    // proves that the false below was read from the store.
    GameConfig::IsBG_Music = true;
    StartProcess();
    EXPECT_FALSE(GameConfig::IsBG_Music) << "read when the menu starts";
    Tap("SettingsButton");
    EXPECT_FALSE(Shown("MusicToggle").GetComponent<engine::Toggle>()->isOn());
    EXPECT_EQ(Picture("SoundSwitch"), "toggle_off");
    EXPECT_EQ(Picture("CommentarySwitch"), "toggle_off");
    Tap("CommentarySwitch");
    EXPECT_EQ(store.GetInt("KeyInPlayerPrefsForSavingSettingsOfComments"), 1);
    EXPECT_EQ(Picture("CommentarySwitch"), "toggle_on");
}

TEST_F(MenuSceneTest, AFreshSettingsFileGivesTheAuthoredFirstRun) {
    Tap("PlayButton");
    Tap("NameInput");
    // The edit gives the first run something to lose. With the file deleted after the quit, the
    // name must be the authored one again, so neither the records nor the store may hold on to it.
    Input::TypeText("x");
    Frame();
    Tap("SaveButton");
    QuitProcess();
    fs::remove(settingsFile);

    StartProcess();
    Tap("PlayButton");
    EXPECT_TRUE(IsShown("PlayerSettingsPanel"));
    Tap("SaveButton");
    EXPECT_EQ(Text("Profile1Name"), "Player");
}

}  // namespace

namespace {

class MenuLanguageTest : public MenuSceneTest {
  protected:
    // SetUp has already built an English menu, so a test calls this first and then StartProcess,
    // which builds the menu anew in the chosen language.
    static void UseLanguage(game::DeviceLanguage language) {
        game::DeviceLanguageSource::SetOverride(language);
        game::Localisation::DetectLanguage();
        game::Localisation::LoadLanguage();
    }
};

TEST_F(MenuLanguageTest, AfterARestartInAnotherLanguageSeatedBotsShowTheirNamesInItAndSitOnce) {
    UseLanguage(game::DeviceLanguage::German);
    StartProcess();
    OpenSelectionThroughTheFirstEditor();
    Tap("Seat3");
    // The second choice is one and the same bot in both halves of the test: "Glückswürfel" in
    // German and "Lucky Dice" in English.
    ASSERT_EQ(Text("Choice2Name"), "Glückswürfel");
    Tap("Choice2");
    EXPECT_EQ(Text("Seat2Name"), "Bot Bolzen");
    EXPECT_EQ(Text("Seat3Name"), "Glückswürfel");
    QuitProcess();

    UseLanguage(game::DeviceLanguage::English);
    StartProcess();
    Tap("PlayButton");
    RunSeconds(0.5);
    EXPECT_EQ(Text("Seat2Name"), "Bot Bolt");
    EXPECT_EQ(Text("Seat3Name"), "Lucky Dice");
    Tap("Seat4");
    ASSERT_TRUE(IsShown("ChoosingPlayersPanel"));
    EXPECT_EQ(Text("Choice2Name"), "Lucky Dice");
    // The bot was seated under its German name. If seats were matched by the shown text, the
    // English list would offer it a second time.
    EXPECT_FALSE(Shown("Choice2").GetComponent<engine::Button>()->interactable())
        << "the bot sits in seat 3 already";
}

TEST_F(MenuLanguageTest, AFreshInstallNamesTheFirstPersonInItsLanguageAndTheNameStaysTheirs) {
    UseLanguage(game::DeviceLanguage::Russian);
    StartProcess();
    EXPECT_EQ(Text("PlayButtonText"), "Играть");
    EXPECT_EQ(Text("QuitButtonText"), "Выход");
    Tap("PlayButton");
    // The default name of the first profile is translated, but saving makes it the person's own.
    // It must therefore stay as it is in English, unlike the bots' names in the test above.
    EXPECT_EQ(Text("TypedName"), "Игрок");
    Tap("SaveButton");
    EXPECT_EQ(Text("Seat1Name"), "Игрок");
    QuitProcess();

    UseLanguage(game::DeviceLanguage::English);
    StartProcess();
    Tap("PlayButton");
    EXPECT_EQ(Text("Profile1Name"), "Игрок") << "a stored name is the player's, not a key";
    EXPECT_EQ(Text("Seat1Name"), "Игрок");
}

}  // namespace
