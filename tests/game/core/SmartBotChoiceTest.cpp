/*
 * Checks which token the smart bot picks, and how smart seats are marked in a running match. The
 * choice tests place tokens on the real board, collect the RED tokens that may move by the thrown
 * value, pass them to the chooser and translate the result back to a token index. Placement has to
 * come before collecting, because validity depends on where the tokens stand. A separate test
 * reseeds the random source to check how ties are settled, and the last one loads a mix of smart,
 * plain and human seats.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "MatchSceneFixture.h"
#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "game/board/TokenController.h"
#include "game/core/Player.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/core/SmartBotChoice.h"
#include "game/presentation/PanelLayout.h"
#include "game/presentation/PlayerHUD.h"

namespace {

using content::SeatKind;
using game::TokenColors;

struct Placement {
    TokenColors color;
    int token;
    std::string square;
};

struct ChoiceCase {
    const char* what;
    std::vector<Placement> board;  // tokens not listed stay in their base
    int throwValue;
    // A set, because equally good tokens are settled by a random draw and each of them is then a
    // correct answer.
    std::set<int> acceptable;  // RED tokens the choice may fall on
};

// RED chooses on the real board; GREEN's tokens are the opponents.
class SmartBotChoiceTest : public testing_support::MatchSceneFixture,
                           public testing::WithParamInterface<ChoiceCase> {
  protected:
    void SetUp() override {
        MatchSceneFixture::SetUp();
        LoadGameScene({SeatKind::Human, SeatKind::Human});
        StartTheMatch();
    }

    // Asks each RED token whether it can move by the value, so the result reflects the board at
    // the time of the call. The list keeps token order and may be empty.
    std::vector<game::TokenController*> Candidates(int value) const {
        std::vector<game::TokenController*> candidates;
        for (int k = 0; k < 4; ++k) {
            game::TokenController& token = TokenOf(TokenColors::RED, k);
            if (token.IsValidToMove(value)) {
                candidates.push_back(&token);
            }
        }
        return candidates;
    }

    int IndexOf(const game::TokenController* chosen) const {
        for (int k = 0; k < 4; ++k) {
            if (&TokenOf(TokenColors::RED, k) == chosen) {
                return k;
            }
        }
        // No acceptable set contains -1, so a null choice or another colour's token fails the
        // check.
        return -1;
    }
};

TEST_P(SmartBotChoiceTest, PicksByPriority) {
    const ChoiceCase& c = GetParam();
    for (const Placement& placement : c.board) {
        PutToken(placement.color, placement.token, placement.square);
    }
    std::vector<game::TokenController*> candidates = Candidates(c.throwValue);
    // With a single candidate the choice would be forced and the case would prove nothing about
    // priorities.
    ASSERT_GE(candidates.size(), 2u) << "a choice needs two candidates";

    int chosen = IndexOf(game::SmartBotChoice::Choose(candidates));

    EXPECT_TRUE(c.acceptable.count(chosen)) << c.what << ": chose token " << chosen;
}

const TokenColors R = TokenColors::RED;
const TokenColors G = TokenColors::GREEN;

// Each case sets two reasons against each other. In the first, a 2 takes token 0 from Track 3 to
// Track 5, where GREEN stands, while token 1 would go from RedColumn 4 past column square 5 into
// home; the capture wins. In the case for bringing a token out, tokens 0, 2 and 3 are all in base
// and tie, so all three are acceptable. In the star case both moves end within six squares ahead
// of a GREEN token, 8 against 3 and 42 against 38, so the star itself must decide for token 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmartBotChoiceTest,
    testing::Values(
        ChoiceCase{"a capture before reaching home",
                   {{R, 0, "Track 3"}, {G, 0, "Track 5"}, {R, 1, "RedColumn 4"}},
                   2,
                   {0}},
        ChoiceCase{"reaching home before leaving a square within reach",
                   {{R, 0, "RedColumn 3"}, {R, 1, "Track 10"}, {G, 0, "Track 7"}},
                   3,
                   {0}},
        ChoiceCase{"leaving a square within reach before bringing a token out",
                   {{R, 1, "Track 10"}, {G, 0, "Track 6"}},
                   6,
                   {1}},
        ChoiceCase{
            "bringing a token out before a safe step ahead", {{R, 1, "Track 20"}}, 6, {0, 2, 3}},
        ChoiceCase{"the token nearest home when both moves end out of reach",
                   {{R, 0, "Track 5"}, {R, 1, "Track 30"}},
                   2,
                   {1}},
        ChoiceCase{"a move that ends out of reach before one nearer home that does not",
                   {{R, 0, "Track 5"}, {R, 1, "Track 30"}, {G, 0, "Track 28"}},
                   2,
                   {0}},
        ChoiceCase{"joining a token of its own colour puts a square out of reach",
                   {{R, 0, "Track 4"},
                    {R, 1, "Track 5"},
                    {R, 2, "Track 6"},
                    {R, 3, "Track 6"},
                    {G, 0, "Track 2"}},
                   2,
                   {0}},
        ChoiceCase{"a safe star is out of reach",
                   {{R, 0, "Track 6"}, {R, 1, "Track 40"}, {G, 0, "Track 3"}, {G, 1, "Track 38"}},
                   2,
                   {0}}));

// Reuses the board setup without a parameter, so tests in this suite must not call GetParam().
class SmartBotTieTest : public SmartBotChoiceTest {};

TEST_F(SmartBotTieTest, TiesAreDrawnFromTheSeededRandomSource) {
    std::vector<game::TokenController*> candidates = Candidates(6);
    ASSERT_EQ(candidates.size(), 4u) << "four tokens in base may all come out";

    // Seeding at the start of each run restarts the sequence, so two runs with one seed must agree
    // draw by draw.
    auto draws = [&](uint64_t seed) {
        engine::Random::SetSeed(seed);
        std::vector<int> chosen;
        for (int i = 0; i < 40; ++i) {
            chosen.push_back(IndexOf(game::SmartBotChoice::Choose(candidates)));
        }
        return chosen;
    };
    std::vector<int> first = draws(3);

    EXPECT_EQ(draws(3), first);
    // Forty draws make a missing token very unlikely: with an even draw among four, the chance of
    // not seeing a given one is 0.75 to the power 40, about 1 in 100,000. The fixed seed also
    // keeps the outcome repeatable.
    EXPECT_EQ(std::set<int>(first.begin(), first.end()), (std::set<int>{0, 1, 2, 3}));
}

// The match's seats: a smart seat shows its own icon on its panel and is played as a bot.
class SmartSeatTest : public testing_support::MatchSceneFixture {};

TEST_F(SmartSeatTest, ASmartSeatIsMarkedFromItsIconAndAPlainBotStaysPlain) {
    LoadGameScene({SeatKind::Smart, SeatKind::Bot, SeatKind::Human});
    StartTheMatch();

    // With three seats the kinds are dealt to RED, GREEN and YELLOW in that order.
    const game::Player& smart = SeatOf(TokenColors::RED);
    const game::Player& plain = SeatOf(TokenColors::GREEN);
    const game::Player& human = SeatOf(TokenColors::YELLOW);
    EXPECT_TRUE(smart.IsBot());
    // Smart is an addition to being a bot, not an alternative, so both questions must answer yes
    // for this seat.
    EXPECT_TRUE(smart.IsSmartBot());
    EXPECT_TRUE(plain.IsBot());
    EXPECT_FALSE(plain.IsSmartBot());
    EXPECT_FALSE(human.IsBot());
    EXPECT_FALSE(human.IsSmartBot());
    auto iconOf = [](const game::Player& seat) {
        return game::PanelLayout::HumanOrBotIcon(seat.playerHUD->gameObject())->sprite.name();
    };
    EXPECT_EQ(iconOf(smart), "icon_smart_bot");
    EXPECT_EQ(iconOf(plain), "icon_bot");
    for (const auto& token : smart.tokens) {
        EXPECT_TRUE(token->IsBotToken()) << "a smart seat's tokens ignore touches";
    }
}

}  // namespace
