/*
 * Sends back key presses and focus losses to the menu and game scenes and checks which screen
 * reacts. Screens are bare objects whose active flag counts as being open, and the buttons carry
 * listeners that flip those flags, so a press made by the tested component shows up in them. The
 * menu fixture builds its objects directly. The game fixture loads a registered scene, because
 * leaving the wheel screen has to switch to the menu scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Input.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/BackButtonInMenuScene.h"
#include "game/scenes/PauseInGameScene.h"
#include "game/ui/FlippingPages.h"

using engine::Button;
using engine::GameObject;
using engine::Input;
using engine::SceneManager;

namespace {

// Screens start closed, so each test opens just the ones it is about.
GameObject* Hidden(const std::string& name, GameObject* parent = nullptr) {
    GameObject* object = GameObject::Create(name, parent);
    object->SetActive(false);
    return object;
}

// A button, not on screen, whose press shows or hides `target`.
Button* SwitchingButton(const std::string& name, GameObject* target, bool shows) {
    auto* button = GameObject::Create(name)->AddComponent<Button>();
    // The listener outlives this call, so it copies the pointer and the flag; references to the
    // parameters would dangle.
    button->onClick.AddListener([target, shows] { target->SetActive(shows); });
    return button;
}

// The menu's pop-ups and screens as the back key sees them.
class MenuBackKeyTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        quitPrompt = Hidden("QuitPanel");
        editorAvatars = Hidden("SelectingAvatarPanel");
        chooser = Hidden("ChoosingPlayersPanel");
        editor = Hidden("PlayerSettingsPanel");
        back = GameObject::Create("Menu")->AddComponent<game::BackButtonInMenuScene>();
        back->CanvasWithPropositionToQuit = quitPrompt;
        back->SelectingAvatarOnSettingsScreen = editorAvatars;
        back->SelectingAvatarOnSelectingSceen = chooser;
        back->SettingsScreen = editor;
        back->SaveButtonOnSettingsScreen = SwitchingButton("Save", editor, false);
        back->HelpOnSettingsScreen = HelpPages("EditorHelp");
        back->CloseButtonOnHelpScreenOnSettingsScreen = CloseButton(*back->HelpOnSettingsScreen);
        back->HelpOnSelectingSceen = HelpPages("SelectionHelp");
        back->CloseButtonOnHelpScreenOnSelectingSceen = CloseButton(*back->HelpOnSelectingSceen);
        // The frame comes after the wiring, so the component's first update already finds the
        // references set above.
        Frame();
    }

    static game::FlippingPages* HelpPages(const std::string& name) {
        auto* pages = GameObject::Create(name)->AddComponent<game::FlippingPages>();
        // Two pages make indexes 0 and 1 valid for OpenPage. Both start hidden, so the help counts
        // as closed at first.
        pages->Pages = {Hidden(name + " 1"), Hidden(name + " 2")};
        return pages;
    }
    static Button* CloseButton(game::FlippingPages& pages) {
        auto* button = GameObject::Create("Close " + pages.name())->AddComponent<Button>();
        // The listener keeps a reference to the component, not a copy, so the pages have to exist
        // for as long as the button can be pressed.
        button->onClick.AddListener([&pages] { pages.CloseAllPages(); });
        return button;
    }
    void BackKey() {
        // The key is only handed over here; the component reacts to it in the frame that follows.
        Input::BackKey();
        Frame();
    }
    // Everything that can be open, in the order the back key closes it.
    std::string Open() const {
        std::string open;
        // A closed screen adds nothing, and the separators belong to the names. With just the
        // chooser open the result is "chooser, ", trailing blank included, and the expected texts
        // have to match that.
        auto note = [&open](bool shown, const char* what) { open += shown ? what : ""; };
        note(editorAvatars->activeSelf(), "editor avatars, ");
        note(chooser->activeSelf(), "chooser, ");
        note(back->HelpOnSettingsScreen->IsAtLeastOneFlippingPageOpened(), "editor help, ");
        note(back->HelpOnSelectingSceen->IsAtLeastOneFlippingPageOpened(), "selection help, ");
        note(editor->activeSelf(), "editor, ");
        note(quitPrompt->activeSelf(), "quit prompt");
        return open;
    }

    GameObject* quitPrompt = nullptr;
    GameObject* editorAvatars = nullptr;
    GameObject* chooser = nullptr;
    GameObject* editor = nullptr;
    game::BackButtonInMenuScene* back = nullptr;
};

TEST_F(MenuBackKeyTest, BackClosesTheTopPopUpFirstThenSavesTheEditorThenTogglesTheQuitPrompt) {
    editorAvatars->SetActive(true);
    chooser->SetActive(true);
    // The two helps are opened at different pages, since any open page has to make a help count as
    // open.
    back->HelpOnSettingsScreen->OpenPage(1);
    back->HelpOnSelectingSceen->OpenPage(0);
    editor->SetActive(true);
    const char* expected[] = {
        "editor avatars, chooser, editor help, selection help, editor, ",
        "chooser, editor help, selection help, editor, ",
        "editor help, selection help, editor, ",
        "selection help, editor, ",
        "editor, ",
        "",
        "quit prompt",
        "",
    };
    // The state is compared before the press, so each press leads to the next entry. Five presses
    // close the five open screens one by one, the sixth opens the quit prompt and the seventh
    // closes it again.
    for (const char* state : expected) {
        EXPECT_EQ(Open(), state);
        BackKey();
    }
}

TEST_F(MenuBackKeyTest, WhileTheTutorialIsOpenTheBackKeyDoesNothing) {
    chooser->SetActive(true);
    back->ShouldBackButtonWork = false;
    BackKey();
    BackKey();
    EXPECT_EQ(Open(), "chooser, ");
    back->ShouldBackButtonWork = true;
    // One press after the switch is back on closes just the chooser and does not bring up the quit
    // prompt, so the two ignored presses leave nothing behind.
    BackKey();
    EXPECT_EQ(Open(), "");
}

// The game scene's screens: the wheel first, then the board with its pause panel, and the help
// screen over them.
class GameBackKeyTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The builder writes the new scene's objects into this fixture's pointers, which is why it
        // captures this.
        SceneManager::Get().AddToBuildList("Game", [this](engine::Scene&) { BuildGame(); });
        SceneManager::Get().AddToBuildList("Menu",
                                           [](engine::Scene&) { GameObject::Create("MenuRoot"); });
        SceneManager::LoadScene("Game");
        // This frame lets the requested load take place, so a test body finds the pointers already
        // filled by BuildGame.
        Frame();
    }
    void TearDown() override {
        // The flag is static and would carry a test's override into the next test, so the starting
        // value is put back.
        game::PauseInGameScene::RunsOnAndroid = kRunsOnAndroid;
        GameFixture::TearDown();
    }

    void BuildGame() {
        wheel = GameObject::Create("WheelCanvas");
        board = Hidden("BoardCanvas");
        // The panel sits below the board, so it is visible only while the board is active too,
        // whatever its own flag says.
        pausePanel = Hidden("PausePanel", board);
        help = Hidden("HelpCanvas");
        pause = GameObject::Create("Game")->AddComponent<game::PauseInGameScene>();
        pause->WheelCanvas = wheel;
        pause->BoardCanvas = board;
        pause->HelpCanvas = help;
        pause->PausePanel = pausePanel;
        // The pause and continue buttons act on the same panel, one showing it and the other
        // hiding it.
        pause->PauseButton = SwitchingButton("Pause", pausePanel, true);
        pause->ContinueButton = SwitchingButton("Continue", pausePanel, false);
        pause->ButtonForClosingHelp = SwitchingButton("CloseHelp", help, false);
    }
    void ShowBoard() {
        wheel->SetActive(false);
        board->SetActive(true);
    }
    void BackKey() {
        Input::BackKey();
        Frame();
    }
    void LoseFocus() {
        Input::FocusChange(false);
        Frame();
    }
    static bool InMenu() { return SceneManager::GetActiveScene()->name() == "Menu"; }

    // Taken during static initialisation, before a test can change the flag.
    static inline const bool kRunsOnAndroid = game::PauseInGameScene::RunsOnAndroid;
    GameObject* wheel = nullptr;
    GameObject* board = nullptr;
    GameObject* pausePanel = nullptr;
    GameObject* help = nullptr;
    game::PauseInGameScene* pause = nullptr;
};

TEST_F(GameBackKeyTest, BackOnTheBoardOpensAndThenClosesThePausePanel) {
    ShowBoard();
    BackKey();
    // activeInHierarchy also requires the board above the panel to be active, so this proves the
    // panel is really visible.
    EXPECT_TRUE(pausePanel->activeInHierarchy());
    BackKey();
    EXPECT_FALSE(pausePanel->activeSelf());
    EXPECT_FALSE(InMenu());
}

TEST_F(GameBackKeyTest, BackOnTheWheelScreenReturnsToTheMenu) {
    BackKey();
    // The press is handled in the frame inside BackKey; this second frame gives the scene change
    // time to take effect.
    Frame();
    EXPECT_TRUE(InMenu());
}

TEST_F(GameBackKeyTest, BackClosesTheHelpScreenBeforeAnythingElse) {
    ShowBoard();
    help->SetActive(true);
    BackKey();
    EXPECT_FALSE(help->activeSelf());
    // One press closes one layer only: the press that closed the help must not also open the pause
    // panel.
    EXPECT_FALSE(pausePanel->activeSelf());
}

TEST_F(GameBackKeyTest, WhileTheTutorialIsOpenTheBackKeyDoesNothing) {
    // The fixture starts on the wheel screen, where a press would normally leave for the menu.
    // After ShowBoard it would open the pause panel, so both reactions are shown to be blocked.
    pause->ShouldBackButtonWork = false;
    BackKey();
    Frame();
    EXPECT_FALSE(InMenu());
    ShowBoard();
    BackKey();
    EXPECT_FALSE(pausePanel->activeSelf());
}

TEST_F(GameBackKeyTest, OnAndroidLosingFocusOnlyEverOpensThePausePanel) {
    game::PauseInGameScene::RunsOnAndroid = true;
    ShowBoard();
    // An open help screen is where the two inputs differ: the back key would close it, while
    // losing focus leaves it open and opens the pause panel as well.
    help->SetActive(true);
    LoseFocus();
    EXPECT_TRUE(help->activeSelf()) << "focus loss never closes the help screen";
    EXPECT_TRUE(pausePanel->activeSelf());
    // A second back press would close the panel again, but a second focus loss must not toggle it.
    LoseFocus();
    EXPECT_TRUE(pausePanel->activeSelf()) << "nor the pause panel";
}

TEST_F(GameBackKeyTest, ElsewhereLosingFocusDoesNothing) {
    // Setting the flag explicitly makes the result independent of the platform the tests are built
    // for.
    game::PauseInGameScene::RunsOnAndroid = false;
    LoseFocus();
    Frame();
    EXPECT_FALSE(InMenu());
    ShowBoard();
    LoseFocus();
    EXPECT_FALSE(pausePanel->activeSelf());
}

TEST_F(GameBackKeyTest, OnAndroidLosingFocusOnTheWheelScreenReturnsToTheMenu) {
    game::PauseInGameScene::RunsOnAndroid = true;
    // The wheel is still the active screen here, so losing focus has the same result as the back
    // key.
    LoseFocus();
    Frame();
    EXPECT_TRUE(InMenu());
}

}  // namespace
