/*
 * Drives matches through the turn controller with chosen die values and checks who plays next,
 * which bonuses count, when a seat is finished and what the panels show. A typical test calls
 * Begin, places tokens, throws, runs until a turn has been decided, and then reads the controller,
 * the log and the list of decided turns. Tokens must be placed before the throw, since the value
 * is judged against the board. A second fixture uses the controller without a scene to check how
 * the turn order is drawn, including its distribution and its repeatability under a seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <optional>

#include "MatchRuleWatch.h"
#include "MatchSceneFixture.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Input.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/board/Square.h"
#include "game/board/TokenController.h"
#include "game/core/EventManager.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/presentation/FinalAnimation.h"
#include "game/presentation/InGameLabelHandler.h"
#include "game/presentation/PanelLayout.h"
#include "game/presentation/PlayerHUD.h"
#include "game/setup/RotatingWheel.h"

namespace {

using content::SeatKind;
using game::RankTable;
using game::SquareTypes;
using game::TokenColors;

const std::vector<SeatKind> kTwoHumans{SeatKind::Human, SeatKind::Human};
const std::vector<SeatKind> kThreeHumans{SeatKind::Human, SeatKind::Human, SeatKind::Human};

// Hears the end of the game.
class GameEndProbe : public engine::Component {
  public:
    // Stays empty until the event arrives, so has_value() tells whether the game has ended.
    std::optional<RankTable> ranks;
    void Awake() override {
        game::EventManager::Instance()->StartListening(game::EventTypes::GAME_END, this,
                                                       &GameEndProbe::GameEnd);
    }
    // The payload must hold exactly a RankTable; with another type the cast throws.
    void GameEnd(const std::any& value) { ranks = std::any_cast<RankTable>(value); }
};

// A human match whose seat on turn is handed die values by the test.
class TurnControllerTest : public testing_support::MatchSceneFixture {
  protected:
    // The probe is listening before the match starts. The first seat can be read only after the
    // start, and since the order is drawn at random, tests name seats relative to it and not by a
    // fixed colour.
    void Begin(const std::vector<SeatKind>& seats) {
        LoadGameScene(seats);
        probe = engine::GameObject::Create("Probe")->AddComponent<GameEndProbe>();
        StartTheMatch();
        first = Controller().CurrentTurn;
    }

    // Finds the next colour in the turn table and wraps from the last entry to the first: with
    // GREEN, YELLOW, RED the one after RED is GREEN. The colour must be in the table. Finished
    // seats are not skipped, so callers allow for them.
    TokenColors After(TokenColors color) const {
        const auto& table = Controller().TURN_TABLE;
        auto at = std::find(table.begin(), table.end(), color);
        return std::next(at) == table.end() ? table.front() : *std::next(at);
    }

    std::string NameOf(TokenColors color) const {
        return Controller().GetNameOfPlayerByColor(color);
    }

    // Three tokens home and the fourth one square before it: a 1 finishes the seat.
    void OneStepFromFinishing(TokenColors color) const {
        for (int k = 0; k < 3; ++k) {
            PutToken(color, k, HomeOf(color));
        }
        // Column square 5 is the last one before home, so a 1 is the sole value that fits.
        PutToken(color, 3, ColumnOf(color, 5));
    }

    size_t BonusLabels() const {
        // Counts the label objects present in the world at this moment, which stands for the
        // number of bonuses announced.
        return engine::World::Instance().FindObjectsOfType<game::InGameLabelHandler>().size();
    }

    bool ShowsAThrowControl(TokenColors color) const {
        engine::GameObject& panel = SeatOf(color).playerHUD->gameObject();
        // Either part being visible counts. The check covers the parents too, so a control inside
        // a hidden panel is not shown.
        return panel.GetChild(game::PanelLayout::kThrowControl)->activeInHierarchy() ||
               panel.GetChild(game::PanelLayout::kThrowButton)->activeInHierarchy();
    }

    // Taps as the person on turn would: the throw button when it is up, else a pulsing token.
    void TapForThePersonOnTurn() const {
        game::Player& seat = SeatOnTurn();
        if (seat.IsBot()) {
            return;
        }
        engine::GameObject& throwButton =
            *seat.playerHUD->gameObject().GetChild(game::PanelLayout::kThrowButton);
        if (throwButton.activeInHierarchy()) {
            engine::Input::TapObject(throwButton);
            return;
        }
        // Taps the first token that may move and stops, so one call makes at most one tap. If
        // nothing is waiting for a touch, the call does nothing.
        for (const auto& token : seat.tokens) {
            if (token->CanMove) {
                engine::Input::TapObject(token->gameObject());
                return;
            }
        }
    }

    GameEndProbe* probe = nullptr;
    TokenColors first = TokenColors::RED;
};

TEST_F(TurnControllerTest, AThrowThatMovesNothingPassesTheTurnOnWithTheComment) {
    Begin(kTwoHumans);
    TokenColors next = After(first);

    // With all tokens still in base a 3 moves nothing, so the turn is decided without a tap.
    Throw(3);
    EXPECT_TRUE(Logged("Dice Rolled : 3"));
    EXPECT_TRUE(Logged(" Player Move .."));
    ASSERT_TRUE(RunUntilTurnsDecided(1));

    EXPECT_EQ(decidedTurns, std::vector<TokenColors>{next});
    EXPECT_EQ(Controller().CurrentTurn, next);
    EXPECT_TRUE(Logged(std::string("Turn Updated: ") + game::ToString(next)));
    EXPECT_EQ(CommentOnTheStripe(), "Turn goes to player " + NameOf(next) + ".");
    // The turn change freezes play for a second of real time.
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    // Slightly longer than the freeze, so the time scale has been restored by the time it is read.
    RunSeconds(1.1);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(TurnControllerTest, SixesWithNoMovableTokenKeepTheTurnWithTheBonusComment) {
    Begin(kTwoHumans);
    // Three tokens are home and the fourth needs exactly 1, so a 6 overshoots and leaves no token
    // to move.
    for (int k = 0; k < 3; ++k) {
        PutToken(first, k, HomeOf(first));
    }
    PutToken(first, 3, ColumnOf(first, 5));

    for (int six = 0; six < 3; ++six) {
        Throw(6);
        ASSERT_TRUE(RunUntilTurnsDecided(1));
        EXPECT_EQ(decidedTurns.back(), first);
        // The bonus has been used up by the time the turn is decided; if the flag stayed set, it
        // would carry over into the next throw.
        EXPECT_FALSE(Controller().IsTurnBonus());
    }
    // One bonus per six, three in a row included: a third six does not cost the seat its turn.
    EXPECT_EQ(LogCount("## TURN-BONUS ##"), 3u);
    EXPECT_EQ(CommentOnTheStripe(), "Player " + NameOf(first) + " gets a bonus move.");
}

TEST_F(TurnControllerTest, AHumanSeatMovesItsOnlyMovableTokenWithoutATouch) {
    struct Case {
        int tokensOnTheTrack;
        bool movesAtOnce;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE(c.tokensOnTheTrack);
        // Each case needs a fresh match, and the framework would set one up only once for the
        // whole test.
        TearDown();
        SetUp();
        Begin(kTwoHumans);
        for (int k = 0; k < c.tokensOnTheTrack; ++k) {
            // Tokens stand 1 and 11 squares after the start, far enough apart not to meet on a 2.
            // The remaining tokens are in base and cannot leave on a 2, so the case's number is
            // also the number of movable tokens.
            PutToken(first, k, TrackAfterStart(first, 1 + 10 * k));
        }
        game::Square* before = TokenOf(first, 0).CurrentSquare();

        Throw(2);
        RunSeconds(1.0);

        EXPECT_EQ(TokenOf(first, 0).CurrentSquare() != before, c.movesAtOnce);
        EXPECT_EQ(TokenOf(first, 0).CanMove, !c.movesAtOnce);
        EXPECT_EQ(TokenOf(first, 1).CanMove, !c.movesAtOnce);
        if (c.movesAtOnce) {
            // The token stood 1 square after the start and moved 2, which gives 3.
            EXPECT_EQ(TokenOf(first, 0).CurrentSquare()->name(), TrackAfterStart(first, 3));
        } else {
            EXPECT_TRUE(decidedTurns.empty()) << "a human seat waits for its touch";
        }
    }
}

TEST_F(TurnControllerTest, ASixThatAlsoCapturesGivesOneExtraTurn) {
    Begin(kTwoHumans);
    TokenColors opponent = After(first);
    PutToken(first, 0, TrackAfterStart(first, 1));
    // The opponent stands exactly 6 squares ahead of the token, at 7 against 1, so this one throw
    // earns both the six's bonus and the capture's.
    PutToken(opponent, 0, TrackAfterStart(first, 7));

    Throw(6);
    Frame();
    // Tokens in base can come out on a 6 as well, so the seat has several choices and the move
    // does not start until the tap.
    ASSERT_TRUE(TokenOf(first, 0).CanMove) << "a 6 lets every token move: the human chooses";
    engine::Input::TapObject(TokenOf(first, 0).gameObject());
    ASSERT_TRUE(RunUntilTurnsDecided(1));

    EXPECT_EQ(decidedTurns.back(), first);
    EXPECT_EQ(TokenOf(opponent, 0).CurrentSquare()->squareType, SquareTypes::JAIL);
    EXPECT_EQ(BonusLabels(), 2u) << "one label per bonus: the 6 and the capture";
    // Two bonuses were announced, but the turn was granted again once. The next throw proves that
    // no second bonus is left over.
    EXPECT_EQ(LogCount("## TURN-BONUS ##"), 1u);

    // Only the token on the track can move by 1, so it goes without a tap, and this throw earns
    // nothing new.
    Throw(1);
    ASSERT_TRUE(RunUntilTurnsDecided(1));
    EXPECT_EQ(decidedTurns.back(), opponent) << "the two bonuses gave one extra turn only";
}

TEST_F(TurnControllerTest, AFinishedSeatIsRankedAndNeverHasATurnAgain) {
    Begin(kThreeHumans);
    TokenColors second = After(first);
    TokenColors third = After(second);
    OneStepFromFinishing(first);

    // Takes the fourth token home and finishes the seat with its first throw.
    Throw(1);
    // Reaching home earned a bonus, but a seat that has finished plays no more.
    ASSERT_TRUE(RunUntilTurnsDecided(1));
    EXPECT_EQ(decidedTurns, (std::vector<TokenColors>{second}));
    EXPECT_EQ(LogCount("## TURN-BONUS ##"), 0u);
    EXPECT_EQ(CommentOnTheStripe(), "Turn goes to player " + NameOf(second) + ".");
    ASSERT_EQ(Controller().RANK_TABLE.size(), 1u);
    EXPECT_EQ(Controller().RANK_TABLE.front().first, first);
    EXPECT_TRUE(engine::FindObjectOfType<game::FinalAnimation>()->IsFinalCanvasShowed);

    EXPECT_FALSE(ShowsAThrowControl(first));

    // The two remaining seats have their tokens in base, so a 3 passes the turn without a tap. Two
    // such throws go once round and must skip the finished seat.
    Throw(3);
    ASSERT_TRUE(RunUntilTurnsDecided(1));
    Throw(3);
    ASSERT_TRUE(RunUntilTurnsDecided(1));
    EXPECT_EQ(decidedTurns, (std::vector<TokenColors>{second, third, second}));
    EXPECT_FALSE(ShowsAThrowControl(first));
    EXPECT_FALSE(ShowsAThrowControl(third));
    // The log covers the whole match, so this also rules out a turn that was given to the finished
    // seat and then quickly passed on.
    EXPECT_FALSE(Logged(std::string("Turn Updated: ") + game::ToString(first)));
    // Two seats are still playing, so one finished seat must not end the game.
    EXPECT_FALSE(probe->ranks.has_value());
}

TEST_F(TurnControllerTest, ASeatThatLosesTheTurnShowsNoThrowControl) {
    Begin(kThreeHumans);
    TokenColors second = After(first);
    TokenColors third = After(second);
    engine::GameObject& waiting = SeatOf(third).playerHUD->gameObject();
    // The controls of a seat that is not on turn are switched on by hand. The turn change must
    // therefore hide them on waiting panels too, and not just on the panel that loses the turn.
    waiting.GetChild(game::PanelLayout::kThrowControl)->SetActive(true);
    waiting.GetChild(game::PanelLayout::kThrowButton)->SetActive(true);
    ASSERT_TRUE(ShowsAThrowControl(first)) << "the person on turn sees its throw control";

    Throw(3);
    ASSERT_TRUE(RunUntilTurnsDecided(1));
    RunSeconds(0.5);

    EXPECT_FALSE(ShowsAThrowControl(first));
    EXPECT_FALSE(ShowsAThrowControl(third));
    EXPECT_TRUE(ShowsAThrowControl(second));
}

// A bot seat one step from home, then two people: the bot's throws come from the seeded die, the
// people tap their throw buttons and, when they must choose, their first pulsing token. Once the
// bot is home nobody taps: the person after it must be waiting for its own throw.
TEST_F(TurnControllerTest, AFinishedBotNeverThrowsAndThePersonAfterItWaitsForItsOwnThrow) {
    // The bot's die comes from the random source, so the seed makes the same match play out on
    // each run.
    engine::Random::SetSeed(7);
    Begin({SeatKind::Bot, SeatKind::Human, SeatKind::Human});
    auto* watch =
        engine::GameObject::Create("RuleWatch")->AddComponent<testing_support::MatchRuleWatch>();
    // The seat kinds begin with Bot, so RED is the bot.
    OneStepFromFinishing(TokenColors::RED);
    // The condition is evaluated repeatedly while the match runs, and it also does the tapping:
    // the people have to keep playing for the turn to come back to the bot. The limit stops the
    // wait if the bot does not finish.
    bool finished = RunUntil(
        [&] {
            TapForThePersonOnTurn();
            return Controller().HasFinished(TokenColors::RED);
        },
        600.0);
    ASSERT_TRUE(finished) << "the bot never threw its 1";
    // Remembers the log's length, so that throws made before the bot finished are left out of the
    // count below.
    size_t logged = LogEntries().size();

    // Nobody taps during this stretch, so a throw logged in it would have come without a person.
    RunSeconds(10.0);

    EXPECT_EQ(watch->breaks->Total(), 0) << watch->breaks->Described();
    EXPECT_EQ(SeatOnTurn().colorPlayer, After(TokenColors::RED));
    // Counts the new entries that begin with the throw message; rfind with position 0 matches at
    // the start of the text and nowhere else.
    auto throws = std::count_if(
        LogEntries().begin() + static_cast<long>(logged), LogEntries().end(),
        [](const engine::LogEntry& entry) { return entry.text.rfind("Dice Rolled : ", 0) == 0; });
    EXPECT_EQ(throws, 0) << "a value arrived without a tap";
    EXPECT_TRUE(SeatOnTurn()
                    .playerHUD->gameObject()
                    .GetChild(game::PanelLayout::kThrowButton)
                    ->activeInHierarchy());
}

// The turn order alone: a controller with no scene around it.
class TurnOrderTest : public testing_support::GameFixture {
  protected:
    game::SinglePlayerOfflineController& Controller() {
        // Created on first use, after the fixture's SetUp, and then kept for the rest of the test,
        // so repeated draws go through one controller.
        if (controller == nullptr) {
            controller = engine::GameObject::Create("Controller")
                             ->AddComponent<game::SinglePlayerOfflineController>();
        }
        return *controller;
    }
    std::vector<TokenColors> Draw(int seats) {
        game::GameConfig::NumberOfPlayers = seats;
        game::GameConfig::NumberOfBots = 0;
        // An order that is already present is kept, so without clearing the table a second draw
        // would return the first one again.
        Controller().TURN_TABLE.clear();
        Controller().SetTurnTable();
        return Controller().TURN_TABLE;
    }
    game::SinglePlayerOfflineController* controller = nullptr;
};

TEST_F(TurnOrderTest, TheFirstColourFollowsTheDistributionOfEachSeatCount) {
    struct Case {
        int seats;
        std::map<TokenColors, double> firstShare;
    };
    // The shares of a seat count add up to 1. For three seats, 4/15 is 60/225, and 60 + 99 + 66 =
    // 225.
    const std::vector<Case> cases{
        {2, {{TokenColors::RED, 4.0 / 10}, {TokenColors::GREEN, 6.0 / 10}}},
        {3,
         {{TokenColors::RED, 4.0 / 15},
          {TokenColors::YELLOW, 99.0 / 225},
          {TokenColors::GREEN, 66.0 / 225}}},
        {4,
         {{TokenColors::RED, 0.25},
          {TokenColors::GREEN, 0.25},
          {TokenColors::YELLOW, 0.25},
          {TokenColors::BLUE, 0.25}}},
    };
    const std::vector<TokenColors> cycle{TokenColors::RED, TokenColors::GREEN, TokenColors::YELLOW,
                                         TokenColors::BLUE};
    constexpr int kDraws = 6000;
    // A fixed seed makes the counts the same on each run, so the statistical check does not fail
    // now and then by chance.
    engine::Random::SetSeed(20240601);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seats);
        std::map<TokenColors, int> firsts;
        for (int i = 0; i < kDraws; ++i) {
            std::vector<TokenColors> table = Draw(c.seats);
            ASSERT_EQ(table.size(), static_cast<size_t>(c.seats));
            // Always the cycle of play, only its start differs.
            auto start = std::find(cycle.begin(), cycle.end(), table.front());
            // With three seats and YELLOW first, the offset is 2 and the expected order is YELLOW,
            // RED, GREEN. A table that began with BLUE would have offset 3, which wraps to RED,
            // and so would fail.
            size_t offset = static_cast<size_t>(start - cycle.begin());
            for (size_t j = 0; j < table.size(); ++j) {
                ASSERT_EQ(table[j], cycle[(offset + j) % table.size()]);
            }
            ++firsts[table.front()];
        }
        for (const auto& [color, share] : c.firstShare) {
            double expected = share * kDraws;
            // Four standard deviations of a binomial count. For RED with two seats the expected
            // count is 2400 and the allowance is 4 times the root of 6000 * 0.4 * 0.6, about 152.
            double allowance = 4.0 * std::sqrt(kDraws * share * (1.0 - share));
            EXPECT_NEAR(firsts[color], expected, allowance) << game::ToString(color);
        }
        // Catches a colour that came first without being listed for this seat count, which the
        // loop above would not look at.
        EXPECT_EQ(firsts.size(), c.firstShare.size());
    }
}

TEST_F(TurnOrderTest, TheSameSeedDrawsTheSameOrder) {
    for (int seats = 2; seats <= 4; ++seats) {
        std::vector<std::vector<TokenColors>> runs[2];
        for (auto& run : runs) {
            // Both runs restart from the same seed and make twenty draws in a row, so the sequence
            // as a whole has to repeat, not just the first order.
            engine::Random::SetSeed(99);
            for (int i = 0; i < 20; ++i) {
                run.push_back(Draw(seats));
            }
        }
        EXPECT_EQ(runs[0], runs[1]) << seats << " seats";
    }
}

TEST_F(TurnOrderTest, ASeatCountOutsideTwoToFourGivesNoOrder) {
    // The values sit just outside both ends of the range, plus zero. Such a count leaves the table
    // empty and logs an error.
    for (int seats : {0, 1, 5}) {
        EXPECT_TRUE(Draw(seats).empty()) << seats;
        EXPECT_TRUE(Logged("No turn order for " + std::to_string(seats) + " seats",
                           engine::LogLevel::Error));
    }
}

TEST_F(TurnOrderTest, AnExistingOrderIsKeptAndTheWheelIsNotArmedAgain) {
    engine::GameObject* play = engine::GameObject::Create("PlayButton");
    auto* button = play->AddComponent<engine::Button>();
    auto* wheel = engine::GameObject::Create("Wheel")->AddComponent<game::RotatingWheel>();
    // The wheel must know its play button before the order is drawn, because the draw is what adds
    // the listener to that button.
    wheel->PlayButton = play;
    std::vector<TokenColors> drawn = Draw(4);
    size_t listeners = button->onClick.ListenerCount();
    ASSERT_EQ(listeners, 1u) << "the first colour armed the wheel";

    // Called directly and not through Draw, which would clear the table and so force a new order.
    Controller().SetTurnTable();

    EXPECT_EQ(Controller().TURN_TABLE, drawn);
    // A second listener would make one press of the button act twice.
    EXPECT_EQ(button->onClick.ListenerCount(), listeners);
}

}  // namespace
