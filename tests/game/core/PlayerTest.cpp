/*
 * Exercises how a seat answers a dice value: which of its tokens may move, whether one starts at
 * once, and when the turn ends instead. The fixture builds a small board and a RED seat with four
 * tokens in base, and a probe on the event bus counts turn-overs. Tests call EvaluateMove and then
 * look at the state straight away, without running a frame, finding the moving token by its
 * changed parent. The final test covers how seats become bots from the picture on their panel.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>

#include "GameFixture.h"
#include "content/board/BoardBuilder.h"
#include "content/board/TokenTemplate.h"
#include "content/kit/UiKit.h"
#include "content/scenes/SeatPanel.h"
#include "engine/canvas/Image.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/board/TokenController.h"
#include "game/core/EventManager.h"
#include "game/core/Player.h"
#include "game/core/SettingBots.h"
#include "game/presentation/PanelLayout.h"
#include "game/presentation/PlayerHUD.h"

namespace {

using game::SquareTypes;
using game::TokenColors;

// Counts the turn-overs raised on the bus.
class TurnOverProbe : public engine::Component {
  public:
    int count = 0;
    void Awake() override {
        game::EventManager::Instance()->StartListening(game::EventTypes::TURN_OVER, this,
                                                       &TurnOverProbe::TurnOver);
    }
    void TurnOver() { ++count; }
};

// A short strip of board: four RED base squares leading to a start square and a run of
// ordinary squares, and one RED seat with its four tokens in base.
class PlayerTest : public testing_support::GameFixture {
  protected:
    // Some tests call this again for each of their cases, so the seat and the track list are
    // emptied first; otherwise tokens and squares of the previous board would stay at the front of
    // both.
    void SetUp() override {
        GameFixture::SetUp();
        seat = game::Player();
        track.clear();
        engine::GameObject* canvas = content::MakeCanvas("Canvas");
        engine::GameObject* board = content::MakeRect(*canvas, "Board", {}, {800, 800});
        {
            content::BoardBuilder builder(*board);
            game::Square* previous =
                &builder.AddSquare("Start", SquareTypes::START, {0, 0}, TokenColors::RED);
            start = previous;
            // Chains start, Track 1, Track 2 and so on up to Track 8 at a spacing of 72, linking
            // each square to the one before it. Track n is stored at index n - 1.
            for (int i = 1; i <= 8; ++i) {
                game::Square& next = builder.AddSquare("Track " + std::to_string(i),
                                                       SquareTypes::NORMAL, {72.0f * i, 0});
                content::BoardBuilder::Link(*previous, next);
                track.push_back(&next);
                previous = &next;
            }
            for (int k = 0; k < 4; ++k) {
                bases[k] = &builder.AddBase("RedBase " + std::to_string(k), TokenColors::RED,
                                            {72.0f * k, -200}, *start);
            }
        }
        panel = content::BuildSeatPanel(*canvas, TokenColors::RED, 1, {0, 500});
        seat.colorPlayer = TokenColors::RED;
        seat.playerHUD = panel.hud;
        engine::Template token = content::MakeTokenTemplate();
        // Tokens join the seat in the order of the bases, so Token(k) begins on bases[k].
        for (game::Square* base : bases) {
            auto* created =
                token.Instantiate(&base->gameObject())->GetComponent<game::TokenController>();
            created->SetColor(TokenColors::RED);
            seat.AddPieceToPlayer(created);
        }
        turnOvers = engine::GameObject::Create("Probe")->AddComponent<TurnOverProbe>();
    }

    game::TokenController& Token(int k) { return *seat.tokens.at(static_cast<size_t>(k)); }

    // The square is counted from 1, as in the names: 1 means track[0]. Recording the square comes
    // first, because placing the token in its slot depends on the square it is recorded on.
    void PutOnTrack(int k, int square) {
        Token(k).AddLastMovedSquare(track.at(static_cast<size_t>(square - 1)));
        Token(k).SetTokenInTheSlot();
    }

    // The token that started a move: its first step has taken it off its square at once.
    int StartedToken() {
        // A token at rest hangs under the resting place of its current square. The first one found
        // elsewhere is the answer, and -1 means that all four are at rest.
        for (int k = 0; k < 4; ++k) {
            if (Token(k).gameObject().parent() !=
                game::TokenController::RestingPlaceOf(*Token(k).CurrentSquare(),
                                                      TokenColors::RED)) {
                return k;
            }
        }
        return -1;
    }

    // Stops the move and puts the token back at rest where it was.
    void Undo(int k) {
        // The coroutine is stopped first so that it cannot begin another step; completing the
        // running tween then leaves nothing to shift the token after it is put back in its slot.
        Token(k).StopCoroutine(Token(k).movingForwardSequence);
        engine::Tweens::Complete(Token(k).gameObject());
        Token(k).SetTokenInTheSlot();
    }

    game::Square* start = nullptr;
    std::vector<game::Square*> track;
    std::array<game::Square*, 4> bases{};
    content::SeatPanel panel;
    game::Player seat;
    TurnOverProbe* turnOvers = nullptr;
};

TEST_F(PlayerTest, ABotPicksEachMovableTokenAboutAsOften) {
    seat.SetBot(0);
    // A fixed seed makes the 2000 picks the same in every run, so the tolerance below cannot fail
    // by chance now and then.
    engine::Random::SetSeed(5);
    constexpr int kEvaluations = 2000;
    std::map<int, int> picks;
    for (int i = 0; i < kEvaluations; ++i) {
        // With a 6 all four tokens can leave base, and undoing the move restores that position, so
        // every round offers the same four choices.
        seat.EvaluateMove(6);
        int started = StartedToken();
        ASSERT_GE(started, 0);
        ++picks[started];
        Undo(started);
    }
    // The expected count is 2000 / 4 = 500 and the deviation is sqrt(2000 * 0.25 * 0.75), about
    // 19.4, so counts from 423 to 577 pass.
    for (int k = 0; k < 4; ++k) {
        // A quarter each, within four standard deviations.
        EXPECT_NEAR(picks[k], kEvaluations / 4, 4 * std::sqrt(kEvaluations * 0.25 * 0.75)) << k;
    }
}

TEST_F(PlayerTest, ABotWithOneMovableTokenMovesItWithoutARandomDraw) {
    seat.SetBot(0);
    PutOnTrack(2, 1);
    engine::Random::SetSeed(11);
    // Notes the first number after seeding, then seeds again. If the move used up a draw, the
    // comparison at the end would meet the second number of the sequence instead. Token 2 is the
    // sole choice, since a 3 brings nothing out of base.
    int firstDraw = engine::Random::Range(0, 1 << 30);
    engine::Random::SetSeed(11);

    seat.EvaluateMove(3);

    EXPECT_EQ(StartedToken(), 2);
    EXPECT_EQ(engine::Random::Range(0, 1 << 30), firstDraw);
}

TEST_F(PlayerTest, AHumanSeatMovesAnOnlyChoiceAndWaitsWhenThereAreMore) {
    struct Case {
        std::vector<int> onTrack;  // squares of tokens 0, 1, … ; the others stay in base
        int value;
        int started;  // -1: none starts, the seat waits for a touch
        std::array<bool, 4> pulsing;
    };
    // With a 2, tokens in base cannot leave: one token on the track starts unasked, while two on
    // the track both pulse and wait. With a 6 and all in base, the four tokens are all choices.
    const std::vector<Case> cases{
        {{1}, 2, 0, {false, false, false, false}},
        {{1, 4}, 2, -1, {true, true, false, false}},
        {{}, 6, -1, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.onTrack.size() << " out, value " << c.value);
        // Rebuilds the world so that a case does not inherit tokens or flags from the one before;
        // the framework's own TearDown closes the last one.
        TearDown();
        SetUp();
        for (size_t k = 0; k < c.onTrack.size(); ++k) {
            PutOnTrack(static_cast<int>(k), c.onTrack[k]);
        }

        seat.EvaluateMove(c.value);

        EXPECT_EQ(StartedToken(), c.started);
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(Token(k).CanMove, c.pulsing[k]) << k;
        }
        EXPECT_EQ(turnOvers->count, 0);
    }
}

TEST_F(PlayerTest, AValueThatMovesNothingClearsEveryChoiceAndEndsTheTurnAtOnce) {
    // The 6 marks all four tokens as movable, which gives the following 4 something to clear. With
    // everybody still in base the 4 moves nobody, and the turn-over is counted before any frame
    // runs.
    seat.EvaluateMove(6);
    ASSERT_TRUE(Token(3).CanMove);

    seat.EvaluateMove(4);

    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(Token(k).CanMove) << k;
        EXPECT_EQ(Token(k).moveVal, 4) << "every token is asked";
    }
    EXPECT_EQ(turnOvers->count, 1);
}

TEST_F(PlayerTest, BotSeatsAreMarkedFromTheIconOnTheirPanel) {
    struct Case {
        const char* icon;
        bool isBot;
    };
    // The third picture is neither of the two icons and must count as human: only the bot icon
    // makes a bot.
    for (const Case& c : {Case{content::kBotIcon, true}, Case{content::kHumanIcon, false},
                          Case{"avatar_01", false}}) {
        SCOPED_TRACE(c.icon);
        TearDown();
        SetUp();
        // The panel's picture has to be in place before SetBots runs, since the flag is worked out
        // from it at that moment.
        game::PanelLayout::HumanOrBotIcon(*panel.panel)->sprite = engine::Sprite::Load(c.icon);
        auto* marking = engine::GameObject::Create("Bots")->AddComponent<game::SettingBots>();
        marking->BotIcon = engine::Sprite::Load(content::kBotIcon);
        auto marked = std::make_shared<game::Player>();
        marked->playerHUD = panel.hud;
        marking->players = {marked};

        marking->SetBots();

        EXPECT_EQ(marked->IsBot(), c.isBot);
        // A token joining the seat takes its bot flag.
        marked->AddPieceToPlayer(&Token(0));
        EXPECT_EQ(Token(0).IsBotToken(), c.isBot);
        EXPECT_EQ(marked->GetPieces().size(), 1u);
    }
}

}  // namespace
