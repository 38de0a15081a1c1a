/*
 * Follows a token from being judged for a throw to being pressed. IsValidToMove marks it as a
 * choice and starts its icon pulsing, ValidToMove(false) or a refused throw ends both, and a press
 * is accepted while the mark stands. The tests measure the pulse through the icon's scale and
 * detect an accepted press through the TOKEN_STARTS_MOVING event.
 */
#include <gtest/gtest.h>

#include "ClassicBoardFixture.h"
#include "engine/canvas/Input.h"
#include "engine/core/Template.h"
#include "engine/tween/Tweens.h"
#include "game/core/EventManager.h"

namespace board_tests {
namespace {

using game::TokenColors;

// Counts the moves that begin, as the turn controller hears them.
struct MoveStarts {
    int heard = 0;
    void TokenMoving() { ++heard; }
};

class TokenChoiceTest : public ClassicBoardFixture {
  protected:
    void SetUp() override {
        ClassicBoardFixture::SetUp();
        game::EventManager::Instance()->StartListening(game::EventTypes::TOKEN_STARTS_MOVING,
                                                       &starts, &MoveStarts::TokenMoving);
    }

    static engine::GameObject& IconOf(game::TokenController& token) {
        return token.icon->gameObject();
    }
    // How far the icon's scale strays from rest over the next `seconds`.
    float LargestSwing(game::TokenController& token, double seconds) {
        // Samples the x scale once per frame, counting sixtieths of a second, so 0.5 covers about
        // thirty frames.
        float largest = 0.0f;
        for (double passed = 0.0; passed < seconds; passed += 1.0 / 60.0) {
            Frame();
            engine::Vec2 scale = IconOf(token).transform().localScale();
            largest = std::max(largest, std::abs(scale.x - 1.0f));
        }
        return largest;
    }

    MoveStarts starts;
};

TEST_F(TokenChoiceTest, ALegalTokenPulsesUntilItIsNoLongerAChoice) {
    game::TokenController& token = Place(TokenColors::RED, "RedBase 0");
    ASSERT_TRUE(token.IsValidToMove(6));
    EXPECT_GT(LargestSwing(token, 0.5), 0.05f);
    // Evaluating it again does not stack a second pulse on the first.
    token.IsValidToMove(6);
    EXPECT_GT(LargestSwing(token, 5.0), 0.05f);
    // After five more seconds one tween is still running, so the pulse has neither ended nor
    // doubled.
    EXPECT_EQ(engine::Tweens::CountOf(IconOf(token)), 1);

    token.ValidToMove(false);
    EXPECT_FALSE(token.CanMove);
    EXPECT_EQ(IconOf(token).transform().localScale(), (engine::Vec2{1.0f, 1.0f}));
    EXPECT_EQ(engine::Tweens::CountOf(IconOf(token)), 0);
    EXPECT_EQ(LargestSwing(token, 0.5), 0.0f);
}

TEST_F(TokenChoiceTest, AnIllegalThrowStopsThePulse) {
    game::TokenController& token = Place(TokenColors::RED, "RedBase 0");
    token.IsValidToMove(6);
    LargestSwing(token, 0.2);
    // A token in its base needs a six, so the 4 is refused and takes back the choice made by the
    // 6.
    EXPECT_FALSE(token.IsValidToMove(4));
    EXPECT_EQ(IconOf(token).transform().localScale(), (engine::Vec2{1.0f, 1.0f}));
    EXPECT_EQ(LargestSwing(token, 0.5), 0.0f);
}

TEST_F(TokenChoiceTest, APressIsAcceptedOnlyFromALegalToken) {
    game::TokenController& token = Place(TokenColors::RED, "Track 3");
    // Two presses are refused: this one comes before a throw was judged, the next after the choice
    // was withdrawn. That is where the count of two comes from, and the accepted press later
    // leaves it there.
    token.OnClicked();
    token.IsValidToMove(4);
    token.ValidToMove(false);  // as the controller does once another token has started
    token.OnClicked();
    EXPECT_EQ(LogCount("Invalid Piece or Not Turn : Track 3"), 2u);
    EXPECT_EQ(starts.heard, 0);

    token.IsValidToMove(4);
    token.OnClicked();
    EXPECT_EQ(starts.heard, 1);
    EXPECT_EQ(LogCount("Invalid Piece or Not Turn : Track 3"), 2u);
}

TEST_F(TokenChoiceTest, ATapPressesAHumanTokenAndIsIgnoredOnABotToken) {
    game::TokenController& human = Place(TokenColors::RED, "Track 3");
    game::TokenController& bot = Place(TokenColors::GREEN, "Track 20");
    bot.SetIsBotToken(true);
    human.IsValidToMove(2);
    bot.IsValidToMove(2);

    // The bot token has a legal move, so its silence is due to the bot flag; the missing log
    // message shows that the tap did not even count as a refused press.
    engine::Input::TapObject(bot.gameObject());
    Frame();
    EXPECT_EQ(starts.heard, 0);
    EXPECT_FALSE(Logged("Invalid Piece or Not Turn : "));

    engine::Input::TapObject(human.gameObject());
    Frame();
    EXPECT_EQ(starts.heard, 1);
}

TEST_F(TokenChoiceTest, ATokenWithoutASquareNeverMoves) {
    // This template has a token controller and nothing else, and it is placed directly under the
    // board object, so there is no square for it to start from.
    static const engine::Template prefab{
        "Stray", [](engine::GameObject& root) { root.AddComponent<game::TokenController>(); }};
    auto* stray = prefab.Instantiate(board)->GetComponent<game::TokenController>();
    EXPECT_TRUE(Logged("Token 'Stray(Clone)' is not created on a square", engine::LogLevel::Error));
    EXPECT_EQ(stray->CurrentSquare(), nullptr);
    EXPECT_FALSE(stray->IsValidToMove(6));
}

}  // namespace
}  // namespace board_tests
