/*
 * Loads a small match scene through the scene manager and drives its controller with button taps
 * and bus events. Bonus events must add labels that expire in game time, the pause and continue
 * buttons open and close the panel, and home loads the menu. The scene is built in code and
 * registered under its name before it is loaded, and the controller is then fetched from its
 * static Instance.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "GameFixture.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/Label.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/EventManager.h"
#include "game/presentation/GameUI_Controller.h"
#include "game/presentation/InGameLabelHandler.h"
#include "game/scenes/PauseState.h"

using engine::GameObject;
using engine::SceneManager;

namespace {

// The object gets an image as well as a button, and its own position, so that the two buttons on
// the pause panel do not lie on top of each other.
GameObject* MakeButton(const std::string& name, GameObject* parent, engine::Vec2 at) {
    GameObject* object = GameObject::Create(name, parent);
    object->AddComponent<engine::Image>();
    object->AddComponent<engine::Button>();
    object->transform().SetAnchoredPosition(at);
    return object;
}

// Serves as the template's builder and fills the root object of each new bonus label.
void BuildBonusLabel(GameObject& root) {
    root.AddComponent<engine::Label>()->SetText("Bonus throw!");
    root.AddComponent<game::InGameLabelHandler>();
}

// A match screen with the controller, its buttons, the pause panel and the bonus labels' place;
// and a menu scene to go home to.
class MatchScreenControllerTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        SceneManager& scenes = SceneManager::Get();
        // Both scenes are registered before the first load, as LoadScene finds them by name. The
        // frame after it lets the controller wake before Instance is read.
        scenes.AddToBuildList("Game", [](engine::Scene&) { BuildMatchScreen(); });
        scenes.AddToBuildList("Menu", [](engine::Scene&) { GameObject::Create("MenuCanvas"); });
        SceneManager::LoadScene("Game");
        Frame();
        controller = game::GameUI_Controller::Instance.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // controller without checking it again.
        ASSERT_NE(controller, nullptr);
    }

    static void BuildMatchScreen() {
        GameObject* canvas = GameObject::Create("GameCanvas");
        canvas->AddComponent<engine::Canvas>();
        GameObject* labels = GameObject::Create("Labels", canvas);
        // The controller is handed this panel but no reference to "Labels". New bonus labels must
        // be placed beside it, and so under its parent, for BonusLabels to count them.
        GameObject* gameover = GameObject::Create("GameoverPanel", labels);
        GameObject* pausePanel = GameObject::Create("PausePanel", canvas);
        pausePanel->SetActive(false);

        auto* ui = GameObject::Create("GameUI", canvas)->AddComponent<game::GameUI_Controller>();
        ui->gameoverPanel = gameover;
        ui->inGameLabelTemplate = engine::Template("BonusLabel", BuildBonusLabel);
        ui->pausePanel = pausePanel;
        ui->pause = MakeButton("PauseButton", canvas, {400, 800})->GetComponent<engine::Button>();
        ui->resume = {MakeButton("Continue", pausePanel, {0, 200})->GetComponent<engine::Button>()};
        ui->home = {MakeButton("Home", pausePanel, {0, -200})->GetComponent<engine::Button>()};
    }

    // Counts the direct children of "Labels" that carry the name of a cloned template; each match
    // adds 1 and the gameover panel adds nothing.
    size_t BonusLabels() const {
        GameObject* labels = engine::Find("Labels");
        size_t count = 0;
        for (const auto& child : labels->children()) {
            count += child->name() == "BonusLabel(Clone)";
        }
        return count;
    }
    // The result of Find is used at once, so the object has to exist and be active. "Continue" and
    // "Home" can be tapped only after the pause button has opened their panel.
    static void Tap(const std::string& name) {
        engine::Input::TapObject(*engine::World::Instance().Find(name));
    }
    static bool PausePanelShown() {
        // Find passes over inactive objects, so null means the panel is hidden.
        return engine::World::Instance().Find("PausePanel") != nullptr;
    }
    static void RaiseBonus() {
        game::EventManager::Instance()->TriggerEvent(game::EventTypes::TURN_BONUS);
    }

    game::GameUI_Controller* controller = nullptr;
};

TEST_F(MatchScreenControllerTest, EveryBonusEventPopsUpOneLabelBesideTheGameoverPanel) {
    // Two events in the same frame must give two labels; they are neither merged nor does the
    // second replace the first.
    RaiseBonus();
    RaiseBonus();  // a 6 that also captures
    EXPECT_EQ(BonusLabels(), 2u);
}

TEST_F(MatchScreenControllerTest, ABonusLabelLivesTwoSecondsOfGameTime) {
    RaiseBonus();
    // The checks at 1.9 and 2.1 seconds enclose the limit of 2 without depending on the exact
    // frame in which the label goes.
    RunSeconds(1.9);
    EXPECT_EQ(BonusLabels(), 1u);
    RunSeconds(0.2);
    EXPECT_EQ(BonusLabels(), 0u);
}

TEST_F(MatchScreenControllerTest, ALabelRaisedDuringAFreezeStaysUntilTwoSecondsAfterIt) {
    engine::Time::SetTimeScale(0.0f);
    RaiseBonus();
    // The frozen second adds nothing to the label's age. It is still there 2.9 seconds after it
    // was raised, of which 1.9 were game time, and gone after another 0.2.
    RunSeconds(1.0);
    engine::Time::SetTimeScale(1.0f);
    RunSeconds(1.9);
    EXPECT_EQ(BonusLabels(), 1u);
    RunSeconds(0.2);
    EXPECT_EQ(BonusLabels(), 0u);
}

TEST_F(MatchScreenControllerTest, PauseOpensThePanelAndContinueClearsThePausedFlagAndHidesIt) {
    Tap("PauseButton");
    Frame();
    ASSERT_TRUE(PausePanelShown());

    int continued = 0;
    // The flag and the callback are set by hand, so this test covers what Continue does with them
    // and not who sets them. The callback refers to a local counter and has to run before the test
    // ends; a count of 1 also shows that it does not run twice.
    game::PauseState::SetIsPaused(true);
    game::PauseState::AfterContinuing = [&continued] { ++continued; };
    Tap("Continue");
    Frame();
    EXPECT_FALSE(game::PauseState::IsPaused());
    EXPECT_EQ(continued, 1) << "what waited for play to go on runs";
    EXPECT_FALSE(PausePanelShown());
}

TEST_F(MatchScreenControllerTest, HomeLoadsTheMenuSceneAndLeavesTheTimeScaleAlone) {
    Tap("PauseButton");
    Frame();
    engine::Time::SetTimeScale(0.0f);  // the pause panel keeps play frozen
    // The tap has to work at a time scale of 0. The frames after it carry out the scene change,
    // and the scale must still be 0 in the menu, so resetting it is not this button's task.
    Tap("Home");
    Frame();
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), game::GameConfig::MenuScene);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(MatchScreenControllerTest, ALeftMatchScreenNoLongerHearsTheBus) {
    SceneManager::LoadScene("Menu");
    Frame();
    // Instance becomes empty once the controller's scene is gone. The events raised next must
    // reach no listener of the old screen, so no bonus label may appear in the menu.
    EXPECT_FALSE(game::GameUI_Controller::Instance);
    RaiseBonus();
    game::EventManager::Instance()->TriggerEvent(
        game::EventTypes::GAME_END, std::any(std::map<game::TokenColors, std::string>{}));
    EXPECT_FALSE(Logged("NO EVENT REGISTERED", engine::LogLevel::Warning))
        << "the key keeps its emptied event";
    EXPECT_EQ(engine::World::Instance().Find("BonusLabel(Clone)"), nullptr);
}

}  // namespace
