/*
 * Follows the two ways out of a match: Home on the pause panel, which asks before it leaves, and
 * Play Again on the final screen, which starts over with the same seats. Both tests tap buttons by
 * name, run frames and read the active scene's name. The first goes through the three answers to
 * the question in one match, so each answer must leave the scene fit for the next.
 */
#include <gtest/gtest.h>

#include <string>

#include "MatchSceneFixture.h"
#include "engine/canvas/Input.h"
#include "engine/core/SceneManager.h"
#include "game/board/Square.h"
#include "game/board/TokenController.h"
#include "game/core/Player.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/presentation/FinalAnimation.h"
#include "game/scenes/Pause.h"

namespace {

using content::SeatKind;
using game::TokenColors;

class LeavingAndPlayingAgainTest : public testing_support::MatchSceneFixture {
  protected:
    // A tap, and the frame that handles it.
    void Tap(const std::string& name) {
        engine::GameObject* object = engine::Find(name);
        ASSERT_NE(object, nullptr) << name;
        engine::Input::TapObject(*object);
        Frame();
    }

    static std::string ActiveScene() {
        // With no active scene the name comes back empty, so a comparison fails with a message
        // instead of crashing.
        engine::Scene* scene = engine::SceneManager::GetActiveScene();
        return scene != nullptr ? scene->name() : std::string();
    }
};

TEST_F(LeavingAndPlayingAgainTest, HomeOnThePausePanelAsksBeforeLeavingTheMatch) {
    LoadGameScene({SeatKind::Human, SeatKind::Human});
    StartTheMatch();
    Tap("PauseButton");
    EXPECT_EQ(engine::Find("LeavePrompt"), nullptr);

    Tap("Home");
    ASSERT_NE(engine::Find("LeavePrompt"), nullptr) << "Home asks first";
    // One more frame gives a scene change time to happen, so a Home button that left at once would
    // be caught.
    Frame();
    EXPECT_EQ(ActiveScene(), game::GameConfig::GameScene);

    Tap("StayButton");
    EXPECT_EQ(engine::Find("LeavePrompt"), nullptr);
    EXPECT_NE(engine::Find("PausePanel"), nullptr) << "back on the pause panel";
    Frame();
    EXPECT_EQ(ActiveScene(), game::GameConfig::GameScene);

    // The back key on the question continues the match, as it does on the pause panel.
    Tap("Home");
    engine::Input::BackKey();
    Frame();
    // One press must close both the question and the pause panel beneath it.
    EXPECT_EQ(engine::Find("PausePanel"), nullptr);
    Tap("PauseButton");
    EXPECT_EQ(engine::Find("LeavePrompt"), nullptr) << "continuing took the question back";

    Tap("Home");
    Tap("LeaveButton");
    Frame();
    EXPECT_EQ(ActiveScene(), game::GameConfig::MenuScene);
}

TEST_F(LeavingAndPlayingAgainTest, PlayAgainStartsAFreshMatchWithTheSameSeats) {
    game::Pause::ShouldPauseWorkNow = false;
    LoadGameScene({SeatKind::Smart, SeatKind::Human, SeatKind::Bot});
    StartTheMatch();
    // Copied as strings before the match is replaced, since the controller asked later belongs to
    // the new one.
    const std::string red = Controller().GetNameOfPlayerByColor(TokenColors::RED);
    const std::string green = Controller().GetNameOfPlayerByColor(TokenColors::GREEN);
    // The final canvas is called up directly, so no match has to be played to its end.
    engine::FindObjectOfType<game::FinalAnimation>()->ShowFinalCanvas(TokenColors::GREEN);
    Frame();

    Tap("PlayAgain");
    Frame();

    EXPECT_EQ(ActiveScene(), game::GameConfig::GameScene);
    ASSERT_NE(engine::Find("PlayButton"), nullptr) << "a fresh match opens with the wheel";
    StartTheMatch();
    EXPECT_EQ(Controller().TURN_TABLE.size(), 3u);
    EXPECT_EQ(Controller().GetNameOfPlayerByColor(TokenColors::RED), red);
    EXPECT_EQ(Controller().GetNameOfPlayerByColor(TokenColors::GREEN), green);
    // The kinds must come back in seat order: Smart on RED, Human on GREEN and Bot on YELLOW.
    EXPECT_TRUE(SeatOf(TokenColors::RED).IsSmartBot());
    EXPECT_FALSE(SeatOf(TokenColors::GREEN).IsBot());
    EXPECT_TRUE(SeatOf(TokenColors::YELLOW).IsBot());
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(TokenOf(TokenColors::GREEN, k).CurrentSquare()->squareType,
                  game::SquareTypes::JAIL)
            << "every token starts in its base";
    }
}

}  // namespace
