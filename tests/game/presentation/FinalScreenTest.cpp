/*
 * Builds four seat panels and four result places, ends the match for a given winner and reads back
 * who stands where. Panels are found by object name and the winner's goes to the first place; the
 * other playing seats follow in panel order and spare places are switched off. Showing the result
 * also swaps the game canvases for the final one, and works once per screen.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "PresentationScene.h"
#include "engine/canvas/Label.h"
#include "game/presentation/FinalAnimation.h"

using engine::GameObject;
using game::TokenColors;

namespace {

// The seats in panel order RED, GREEN, YELLOW, BLUE with their displayed names.
const std::array<const char*, 4> kSeatNames = {"Anna", "Bot Bolt", "Chris", "Lucky Dice"};
// Stands for a switched-off place in the expected lists. It equals none of the seat names, so a
// hidden place cannot be mistaken for a filled one.
constexpr const char* kHidden = "(hidden)";

class FinalScreenTest : public testing_support::GameFixture {
  protected:
    // Seats 1 … playingSeats play; the other panels hid themselves on the first frame.
    void BuildMatch(int playingSeats) {
        // The final canvas starts hidden and the two game canvases visible, so each of the three
        // must change when the result is shown.
        gameCanvas = GameObject::Create("GameCanvas");
        boardCanvas = GameObject::Create("BoardCanvas");
        finalCanvas = GameObject::Create("FinalCanvas");
        finalCanvas->SetActive(false);
        screen = GameObject::Create("Final")->AddComponent<game::FinalAnimation>();
        screen->CanvasesWhichShouldBeHidden = {gameCanvas, boardCanvas};
        screen->CanvasWhichShouldBeShowed = finalCanvas;
        for (int seat = 1; seat <= 4; ++seat) {
            game::PlayerHUD* hud = presentation_test::BuildSeatPanel(gameCanvas, seat);
            presentation_test::FillSeat(*hud, kSeatNames[seat - 1], seat > 1);
            hud->gameObject().SetActive(seat <= playingSeats);
            // All four panels are listed whether or not they play. The active flag set above is
            // what marks a seat as taking part.
            screen->FourPlayerHUD.emplace_back(hud);
        }
        for (int place = 1; place <= 4; ++place) {
            GameObject* object = GameObject::Create("Place " + std::to_string(place), finalCanvas);
            object->AddComponent<engine::Image>();
            // A place that is shown without being filled would read "authored" and fail the
            // comparison. The label has to be the first child, because Places looks for it there.
            GameObject::Create("Name", object)->AddComponent<engine::Label>()->SetText("authored");
            screen->FourPlacesForShowingPlayers.emplace_back(object);
        }
    }

    // Each place's name, or kHidden for a place that was switched off.
    std::vector<std::string> Places() const {
        // Looks at each place's own active flag and not at its parent's, so the names can be read
        // even while the final canvas is hidden.
        std::vector<std::string> shown;
        for (const auto& place : screen->FourPlacesForShowingPlayers) {
            shown.push_back(place->activeSelf()
                                ? place->GetChild(0)->GetComponent<engine::Label>()->text()
                                : kHidden);
        }
        return shown;
    }

    GameObject* gameCanvas = nullptr;
    GameObject* boardCanvas = nullptr;
    GameObject* finalCanvas = nullptr;
    game::FinalAnimation* screen = nullptr;
};

// The number of seats that play, counted from the first panel, the winning colour, and the
// expected content of the places from first to fourth.
struct FinalCase {
    int playingSeats;
    TokenColors winner;
    std::vector<std::string> places;
};

// With four seats and YELLOW winning, Chris moves from the third panel to the first place, and
// Anna, Bot Bolt and Lucky Dice keep their order behind him. With two seats, the last two places
// are hidden.
TEST_F(FinalScreenTest, TheWinnerComesFirstAndThePlayingSeatsFollowInPanelOrder) {
    const FinalCase cases[] = {
        {4, TokenColors::YELLOW, {"Chris", "Anna", "Bot Bolt", "Lucky Dice"}},
        {4, TokenColors::BLUE, {"Lucky Dice", "Anna", "Bot Bolt", "Chris"}},
        {3, TokenColors::RED, {"Anna", "Bot Bolt", "Chris", kHidden}},
        {2, TokenColors::GREEN, {"Bot Bolt", "Anna", kHidden, kHidden}},
    };
    for (const FinalCase& match : cases) {
        SCOPED_TRACE(std::string(game::ToString(match.winner)) + " wins with " +
                     std::to_string(match.playingSeats) + " seats");
        // Each case needs a new screen, since one that has shown its result ignores further calls.
        engine::World::Reset();
        BuildMatch(match.playingSeats);
        screen->ShowFinalCanvas(match.winner);
        EXPECT_EQ(Places(), match.places);
        EXPECT_FALSE(gameCanvas->activeSelf());
        EXPECT_FALSE(boardCanvas->activeSelf());
        EXPECT_TRUE(finalCanvas->activeSelf());
    }
}

TEST_F(FinalScreenTest, APlaceShowsThePanelsPicture) {
    BuildMatch(2);
    screen->ShowFinalCanvas(TokenColors::GREEN);
    // GREEN is the second seat, so the first place must carry the second panel's picture and the
    // second place the first panel's. Pictures have to move together with the names.
    EXPECT_EQ(screen->FourPlacesForShowingPlayers[0]->GetComponent<engine::Image>()->sprite.name(),
              "Bot Bolt_avatar");
    EXPECT_EQ(screen->FourPlacesForShowingPlayers[1]->GetComponent<engine::Image>()->sprite.name(),
              "Anna_avatar");
}

TEST_F(FinalScreenTest, TheScreenIsShownOncePerMatch) {
    BuildMatch(4);
    screen->ShowFinalCanvas(TokenColors::RED);
    // Hiding the canvas by hand makes a second showing visible to the test. If the second call
    // took effect, the canvas would be active again and Bot Bolt would stand first.
    finalCanvas->SetActive(false);
    screen->ShowFinalCanvas(TokenColors::GREEN);
    EXPECT_FALSE(finalCanvas->activeSelf());
    EXPECT_EQ(Places(), (std::vector<std::string>{"Anna", "Bot Bolt", "Chris", "Lucky Dice"}));
}

TEST_F(FinalScreenTest, WithoutAPanelOfTheWinnersNameTheFirstPlaceStaysEmptyAndIsReported) {
    BuildMatch(3);
    // The winner's panel is looked up as "Player_HUD (3)", so renaming it makes the search fail
    // although the seat still plays. Its player is then not recognised as the winner and follows
    // in panel order as Chris, in the last place, while the first stays hidden.
    screen->FourPlayerHUD[2]->gameObject().SetName("Yellow panel");
    screen->ShowFinalCanvas(TokenColors::YELLOW);
    EXPECT_TRUE(Logged("No seat panel is named \"Player_HUD (3)\"", engine::LogLevel::Error));
    EXPECT_EQ(Places(), (std::vector<std::string>{kHidden, "Anna", "Bot Bolt", "Chris"}));
}

TEST_F(FinalScreenTest, PanelNamesFollowTheSeatOrderNotTheColourNumbers) {
    EXPECT_EQ(game::FinalAnimation::ColorToNameOfPlayerHUD(TokenColors::RED), "Player_HUD (1)");
    EXPECT_EQ(game::FinalAnimation::ColorToNameOfPlayerHUD(TokenColors::GREEN), "Player_HUD (2)");
    EXPECT_EQ(game::FinalAnimation::ColorToNameOfPlayerHUD(TokenColors::BLUE), "Player_HUD (4)");
    EXPECT_EQ(game::FinalAnimation::ColorToNameOfPlayerHUD(TokenColors::YELLOW), "Player_HUD (3)");
    // A value outside the four colours gives an empty name and not that of some other seat.
    EXPECT_EQ(game::FinalAnimation::ColorToNameOfPlayerHUD(static_cast<TokenColors>(4)), "");
}

}  // namespace
