/*
 * Exercises how a square reflects the tokens parented under it: the count label and blockade
 * answer of a token slot handler, and the per-colour slots and panel of safe and start squares.
 * The tests put tokens down with Place, shift them with MoveTo and read the result back at once
 * through small helpers, so the handlers have to react to the change of parent itself, without a
 * frame passing. The destruction case is the exception and runs a frame before looking.
 */
#include <gtest/gtest.h>

#include "ClassicBoardFixture.h"
#include "content/board/TokenTemplate.h"
#include "engine/core/World.h"
#include "game/board/SafeSlotHandler.h"
#include "game/board/SafeSquareHandler.h"
#include "game/board/TokenSlotHandler.h"

namespace board_tests {
namespace {

using game::TokenColors;

class SlotHandlersTest : public ClassicBoardFixture {
  protected:
    game::TokenSlotHandler& SlotOf(const std::string& squareName) const {
        return *At(squareName).gameObject().GetComponentInChildren<game::TokenSlotHandler>();
    }
    // The number shown on the square, or "" while it shows none.
    std::string CountShownOn(const std::string& squareName) const {
        // Visibility is tested first, so a number left in a hidden label does not count as shown.
        game::CountLabel& count = *SlotOf(squareName).label;
        return count.gameObject().activeInHierarchy() ? count.label->text() : "";
    }
    game::SafeSquareHandler& PanelOf(const std::string& squareName) const {
        return *At(squareName).GetComponent<game::SafeSquareHandler>();
    }
    // The colours whose slots show on a safe or start square, in slot order.
    std::vector<TokenColors> SlotsShownOn(const std::string& squareName) const {
        std::vector<TokenColors> shown;
        for (const auto& slot : PanelOf(squareName).slots) {
            // Reads the slot's visible state, whereas FilledSlotsOf reads the panel's own record;
            // comparing both catches the two drifting apart.
            if (slot.slotElement->GetComponent<game::SafeSlotHandler>()->IsShown()) {
                shown.push_back(slot.color);
            }
        }
        return shown;
    }
    std::vector<TokenColors> FilledSlotsOf(const std::string& squareName) const {
        std::vector<TokenColors> filled;
        for (const auto& slot : PanelOf(squareName).filledSlots) {
            filled.push_back(slot.color);
        }
        return filled;
    }
    bool PanelShownOn(const std::string& squareName) const {
        return PanelOf(squareName).tokenDialog->activeSelf();
    }
};

TEST_F(SlotHandlersTest, TheCountShowsOnceTwoOrMoreTokensRest) {
    game::TokenController& first = Place(TokenColors::RED, "Track 5");
    EXPECT_EQ(CountShownOn("Track 5"), "");
    game::TokenController& second = Place(TokenColors::RED, "Track 5");
    EXPECT_EQ(CountShownOn("Track 5"), "2");
    Place(TokenColors::RED, "Track 5");
    EXPECT_EQ(CountShownOn("Track 5"), "3");
    EXPECT_EQ(SlotOf("Track 5").tokenCount(), 3);

    // Three tokens drop to two and then to one: the label falls to "2" and disappears, while Track
    // 6 goes through the opposite change.
    MoveTo(first, At("Track 6"));
    EXPECT_EQ(CountShownOn("Track 5"), "2");
    MoveTo(second, At("Track 6"));
    EXPECT_EQ(CountShownOn("Track 5"), "");
    EXPECT_EQ(CountShownOn("Track 6"), "2");
}

TEST_F(SlotHandlersTest, TwoOpponentTokensBlockAndOneDoesNot) {
    Place(TokenColors::GREEN, "Track 5");
    EXPECT_FALSE(SlotOf("Track 5").IsSquareBlock(TokenColors::RED));
    Place(TokenColors::GREEN, "Track 5");
    EXPECT_TRUE(SlotOf("Track 5").IsSquareBlock(TokenColors::RED));
    EXPECT_FALSE(SlotOf("Track 5").IsSquareBlock(TokenColors::GREEN));

    // On Track 6 RED faces a single opponent, BLUE, and is not blocked, however many tokens of its
    // own stand there. BLUE faces three and is blocked.
    Place(TokenColors::BLUE, "Track 6");
    Place(TokenColors::RED, "Track 6");
    Place(TokenColors::RED, "Track 6");
    Place(TokenColors::RED, "Track 6");
    EXPECT_FALSE(SlotOf("Track 6").IsSquareBlock(TokenColors::RED));
    EXPECT_TRUE(SlotOf("Track 6").IsSquareBlock(TokenColors::BLUE));
}

// The blockade test keeps the tokens it counts from one change of the square to the next.
TEST_F(SlotHandlersTest, TheBlockadeFollowsTokensThatLeaveAreDestroyedOrAreMadeInPlace) {
    game::TokenController& leaving = Place(TokenColors::GREEN, "Track 5");
    game::TokenController& staying = Place(TokenColors::GREEN, "Track 5");
    ASSERT_TRUE(SlotOf("Track 5").IsSquareBlock(TokenColors::RED));
    // One GREEN token on each of the two squares is too few to block either.
    MoveTo(leaving, At("Track 6"));
    EXPECT_FALSE(SlotOf("Track 5").IsSquareBlock(TokenColors::RED));
    EXPECT_FALSE(SlotOf("Track 6").IsSquareBlock(TokenColors::RED));

    // Instantiating straight under the slot skips MoveTo, and the colour is set when the token
    // already lies there. GREEN and BLUE together then make two opponents for RED.
    static const engine::Template prefab = content::MakeTokenTemplate();
    auto* madeThere =
        prefab.Instantiate(&SlotOf("Track 5").gameObject())->GetComponent<game::TokenController>();
    madeThere->SetColor(TokenColors::BLUE);
    EXPECT_TRUE(SlotOf("Track 5").IsSquareBlock(TokenColors::RED));
    EXPECT_EQ(SlotOf("Track 5").tokenCount(), 2);

    // The frame lets the destruction take effect; BLUE alone remains, so the blockade ends.
    engine::Destroy(&staying.gameObject());
    Frame();
    EXPECT_FALSE(SlotOf("Track 5").IsSquareBlock(TokenColors::RED));
    EXPECT_EQ(SlotOf("Track 5").tokenCount(), 1);
}

// A hidden resting place is no place: nothing rests there and nothing is blocked by it.
TEST_F(SlotHandlersTest, AHiddenTokenSlotHandlerIsNoRestingPlace) {
    Place(TokenColors::GREEN, "Track 5");
    Place(TokenColors::GREEN, "Track 5");
    game::TokenController& red = Place(TokenColors::RED, "Track 3");
    // From Track 3 a throw of 1 stops at Track 4, short of the blockade, and a throw of 2 lands on
    // it.
    ASSERT_TRUE(red.IsValidToMove(1));
    ASSERT_FALSE(red.IsValidToMove(2));
    // Held by reference from here on, so the test does not have to find the handler again while
    // its object is inactive.
    engine::GameObject& slot = SlotOf("Track 5").gameObject();

    slot.SetActive(false);
    EXPECT_TRUE(red.IsValidToMove(2));
    EXPECT_EQ(game::TokenController::RestingPlaceOf(At("Track 5"), TokenColors::RED), nullptr);
    slot.SetActive(true);
    EXPECT_FALSE(red.IsValidToMove(2));
    EXPECT_EQ(game::TokenController::RestingPlaceOf(At("Track 5"), TokenColors::RED), &slot);
}

TEST_F(SlotHandlersTest, SafeSquareSlotsAndPanelFollowTheTokens) {
    EXPECT_TRUE(SlotsShownOn("Track 8").empty());
    EXPECT_FALSE(PanelShownOn("Track 8"));

    game::TokenController& green = Place(TokenColors::GREEN, "Track 8");
    game::TokenController& red = Place(TokenColors::RED, "Track 8");
    Place(TokenColors::RED, "Track 8");
    // RED comes first although GREEN was placed first, since slots are listed in panel order, and
    // the two RED tokens share one entry.
    EXPECT_EQ(SlotsShownOn("Track 8"), (std::vector{TokenColors::RED, TokenColors::GREEN}));
    EXPECT_EQ(FilledSlotsOf("Track 8"), (std::vector{TokenColors::RED, TokenColors::GREEN}));
    EXPECT_TRUE(PanelShownOn("Track 8"));
    EXPECT_TRUE(red.gameObject().activeInHierarchy());

    MoveTo(green, At("Track 9"));
    EXPECT_EQ(SlotsShownOn("Track 8"), (std::vector{TokenColors::RED}));
    EXPECT_TRUE(PanelShownOn("Track 8"));
    MoveTo(red, At("Track 9"));
    // A second RED token still rests here, so the departure of the first leaves RED's slot shown
    // and filled.
    EXPECT_EQ(SlotsShownOn("Track 8"), (std::vector{TokenColors::RED}));
    EXPECT_EQ(FilledSlotsOf("Track 8"), (std::vector{TokenColors::RED}));
}

TEST_F(SlotHandlersTest, AStartSquareEmptiesLikeASafeSquare) {
    game::TokenController& red = Place(TokenColors::RED, "Track 0");
    game::TokenController& blue = Place(TokenColors::BLUE, "Track 0");
    EXPECT_EQ(SlotsShownOn("Track 0"), (std::vector{TokenColors::RED, TokenColors::BLUE}));
    EXPECT_TRUE(PanelShownOn("Track 0"));

    MoveTo(red, At("Track 1"));
    MoveTo(blue, At("Track 2"));
    // With no token left, slots, record and panel must go back to the empty state together.
    EXPECT_TRUE(SlotsShownOn("Track 0").empty());
    EXPECT_TRUE(FilledSlotsOf("Track 0").empty());
    EXPECT_FALSE(PanelShownOn("Track 0"));
}

}  // namespace
}  // namespace board_tests
