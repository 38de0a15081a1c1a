/*
 * Steers the game scene by the back key and by taps, then checks which named objects are shown,
 * what time scale applies and which scene is active. The helpers send one input and then run a
 * frame, so a test sees the state after that input was handled. Where an effect shows only a frame
 * later, the test runs one more Frame() before it looks.
 */
#include <gtest/gtest.h>

#include <string>

#include "MatchSceneFixture.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/LabelBase.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/presentation/PlayerHUD.h"

namespace {

using content::SeatKind;

// The game scene's own controls: the back key, the pause panel and the help screen.
class GameSceneControlsTest : public testing_support::MatchSceneFixture {
  protected:
    static bool IsShown(const std::string& name) { return engine::Find(name) != nullptr; }
    void Tap(const std::string& name) {
        // A failed ASSERT in a void helper returns from the helper alone; the test goes on, so
        // later checks may fail as well.
        engine::GameObject* object = engine::Find(name);
        ASSERT_NE(object, nullptr) << name << " is not shown";
        engine::Input::TapObject(*object);
        Frame();
    }
    void BackKey() {
        engine::Input::BackKey();
        Frame();
    }
};

TEST_F(GameSceneControlsTest, TheBackKeyOpensAndClosesThePausePanelAndClosesHelpFirst) {
    LoadGameScene({SeatKind::Human, SeatKind::Bot});
    StartTheMatch();
    BackKey();
    EXPECT_TRUE(IsShown("PausePanel"));
    Frame();  // the panel's freezer starts with the frame after it is shown
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "play stays frozen under the pause panel";
    BackKey();
    EXPECT_FALSE(IsShown("PausePanel"));
    Frame();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    Tap("HelpButton");
    ASSERT_TRUE(IsShown("HelpScreen"));
    // The copy is reached by walking down from the seat's root, since other seats have children
    // with the same names.
    std::string copiedName = engine::Find("HelpSeat 1")
                                 ->FindChild("Profile")
                                 ->FindChild("Name")
                                 ->GetComponent<engine::LabelBase>()
                                 ->text();
    EXPECT_EQ(
        copiedName,
        engine::Find("Player_HUD (1)")->GetComponent<game::PlayerHUD>()->playerNameLabel->text())
        << "the help picture copies the real seat panels";
    // Two seats were filled, so seat 3 is the first without a player.
    EXPECT_FALSE(IsShown("HelpSeat 3")) << "an unused seat's copy is hidden";
    BackKey();
    EXPECT_FALSE(IsShown("HelpScreen"));
    EXPECT_FALSE(IsShown("PausePanel")) << "one press closes only the help screen";
}

TEST_F(GameSceneControlsTest, TheBackKeyOnTheWheelGoesBackToTheMenu) {
    LoadGameScene({SeatKind::Human, SeatKind::Bot});
    ASSERT_TRUE(IsShown("PlayButton"));
    BackKey();
    Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_TRUE(IsShown("MainPanel"));
}

}  // namespace
