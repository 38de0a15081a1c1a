/*
 * Tests the legality of throws as a table: a mover, its square, the tokens standing around and the
 * throws that share one answer. The test puts the other tokens down, then the mover, and asks
 * IsValidToMove for one throw after another, which judges the move without carrying it out. Apart
 * from the answer it checks the state left on the token and the log message that names a blocking
 * square.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "ClassicBoardFixture.h"

namespace board_tests {
namespace {

using game::TokenColors;
using enum TokenColors;

// On the classic board: RED starts at Track 0 and turns at Track 50, GREEN starts at 13 and
// turns at 11; the safe stars are Track 8, 21, 34 and 47.
struct MoveCase {
    const char* name;
    TokenColors mover;
    const char* from;
    std::vector<int> throws;  // each of them gets the same answer
    std::vector<std::pair<TokenColors, const char*>> others;
    bool legal;
    // Left null for refusals with other causes, such as overshooting home; the test then requires
    // that no blockade message is logged.
    const char* blockedAt = nullptr;  // the square the refusal names
};

// Squares passed count as well as the landing, so RED on Track 2 throwing 6 is refused for a
// blockade on Track 4. GREEN from Track 48 runs on over RED's turn square to 51, while RED on
// Track 50 throwing 6 goes through five column squares to its home and does not meet the tokens on
// 51. Opponents are counted together whatever their colour, which is why one GREEN and one BLUE
// block RED.
const MoveCase kMoveCases[] = {
    {"BaseExitsOnASix", RED, "RedBase 0", {6}, {}, true},
    {"BaseExitsOnASixOntoACrowdedStart",
     RED,
     "RedBase 2",
     {6},
     {{GREEN, "Track 0"}, {GREEN, "Track 0"}, {BLUE, "Track 0"}},
     true},
    {"BaseStaysBelowSix", RED, "RedBase 0", {1, 2, 3, 4, 5}, {}, false},
    {"SingleOpponentOnLandingDoesNotBlock", RED, "Track 2", {3}, {{GREEN, "Track 5"}}, true},
    {"SingleOpponentPassedDoesNotBlock", RED, "Track 2", {3}, {{GREEN, "Track 4"}}, true},
    {"TwoOpponentsOnLandingBlock",
     RED,
     "Track 2",
     {3},
     {{GREEN, "Track 5"}, {GREEN, "Track 5"}},
     false,
     "Track 5"},
    {"TwoOpponentsPassedBlock",
     RED,
     "Track 2",
     {3, 6},
     {{GREEN, "Track 4"}, {GREEN, "Track 4"}},
     false,
     "Track 4"},
    {"OpponentsOfTwoColoursBlockTogether",
     RED,
     "Track 2",
     {2, 5},
     {{GREEN, "Track 4"}, {BLUE, "Track 4"}},
     false,
     "Track 4"},
    {"BlockadeOnATurnSquareBlocksLanding",
     RED,
     "Track 9",
     {2},
     {{YELLOW, "Track 11"}, {YELLOW, "Track 11"}},
     false,
     "Track 11"},
    {"BlockadeOnATurnSquareBlocksPassing",
     RED,
     "Track 9",
     {4},
     {{YELLOW, "Track 11"}, {YELLOW, "Track 11"}},
     false,
     "Track 11"},
    {"BlockadeOnTheOwnTurnSquareBlocksItsOwner",
     RED,
     "Track 48",
     {2, 4},
     {{GREEN, "Track 50"}, {GREEN, "Track 50"}},
     false,
     "Track 50"},
    {"SafeSquareNeverBlocks",
     RED,
     "Track 5",
     {3, 5},
     {{GREEN, "Track 8"}, {GREEN, "Track 8"}, {BLUE, "Track 8"}},
     true},
    {"StartSquareNeverBlocks",
     RED,
     "Track 10",
     {3, 6},
     {{GREEN, "Track 13"}, {GREEN, "Track 13"}, {YELLOW, "Track 13"}},
     true},
    {"OwnTokensNeverBlock",
     RED,
     "Track 2",
     {3, 5},
     {{RED, "Track 5"}, {RED, "Track 5"}, {RED, "Track 5"}},
     true},
    {"OtherColoursRunOnPastATurnSquare",
     GREEN,
     "Track 48",
     {4},
     {{BLUE, "Track 51"}, {BLUE, "Track 51"}},
     false,
     "Track 51"},
    {"OwnTurnSquareLeadsHomeWithASix",
     RED,
     "Track 50",
     {1, 5, 6},
     {{BLUE, "Track 51"}, {BLUE, "Track 51"}},
     true},
    {"TwoBeforeHomeTakesOneOrTwo", RED, "RedColumn 4", {1, 2}, {}, true},
    {"TwoBeforeHomeRefusesMore", RED, "RedColumn 4", {3, 4, 5, 6}, {}, false},
    {"OneBeforeHomeTakesOne", RED, "RedColumn 5", {1}, {}, true},
    {"OneBeforeHomeRefusesMore", RED, "RedColumn 5", {2, 6}, {}, false},
    // Opponents never get there in play; the square is simply not tested.
    {"HomeColumnIsNeverBlocked",
     RED,
     "RedColumn 2",
     {2, 3},
     {{GREEN, "RedColumn 4"}, {GREEN, "RedColumn 4"}},
     true},
    {"HomeColumnIsNeverBlockedOnTheWayIn",
     RED,
     "Track 49",
     {3, 6},
     {{GREEN, "RedColumn 2"}, {GREEN, "RedColumn 2"}},
     true},
    {"NothingMovesFromHome", RED, "RedHome", {1, 2, 3, 4, 5, 6}, {}, false},
    {"NoDieShowsTheseValues", RED, "Track 2", {0, -1, 7}, {}, false},
};

class TokenMoveRulesTest : public ClassicBoardFixture,
                           public ::testing::WithParamInterface<MoveCase> {};

TEST_P(TokenMoveRulesTest, DecidesWhetherTheThrowIsLegal) {
    const MoveCase& rule = GetParam();
    for (const auto& [color, square] : rule.others) {
        Place(color, square);
    }
    game::TokenController& mover = Place(rule.mover, rule.from);
    // One token serves for the whole list because judging a throw does not move it. The value is
    // stored in moveVal even when it is refused, including 0, -1 and 7.
    for (int value : rule.throws) {
        SCOPED_TRACE("throw " + std::to_string(value));
        EXPECT_EQ(mover.IsValidToMove(value), rule.legal);
        EXPECT_EQ(mover.CanMove, rule.legal);
        EXPECT_EQ(mover.moveVal, value);
    }
    if (rule.blockedAt != nullptr) {
        EXPECT_TRUE(Logged(std::string(" # Square is Block # ") + rule.blockedAt));
    } else {
        EXPECT_FALSE(Logged(" # Square is Block # "));
    }
    EXPECT_FALSE(Logged("", engine::LogLevel::Error));
}

INSTANTIATE_TEST_SUITE_P(Cases, TokenMoveRulesTest, ::testing::ValuesIn(kMoveCases),
                         [](const auto& info) { return std::string(info.param.name); });

class HomeColumnLogTest : public ClassicBoardFixture {};

TEST_F(HomeColumnLogTest, ReachingOrOvershootingHomeIsLogged) {
    game::TokenController& token = Place(RED, "RedColumn 4");
    // From the fourth column square a 1 stops on the fifth, a 2 lands on home exactly and a 5
    // would run past it. The log keeps growing, so the second count includes the first message.
    token.IsValidToMove(1);
    EXPECT_FALSE(Logged(" # HOME # "));
    token.IsValidToMove(2);
    EXPECT_EQ(LogCount(" # HOME # "), 1u);
    token.IsValidToMove(5);
    EXPECT_EQ(LogCount(" # HOME # "), 2u);
}

}  // namespace
}  // namespace board_tests
