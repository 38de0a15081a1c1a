/*
 * Checks that a match survives being left: it is written to the settings store as it is played,
 * read back, and carried on from the same squares and turn. Several tests let bots play some
 * turns, take the stored match back, reuse or alter it, then load the match scene or the menu and
 * look at the result. The saved board and the live board are reduced to the same kind of map, from
 * token to square name, so one equality compares them. The store, the seat records, the seat
 * counts and the match to resume are shared state, and have to be set before the scene that uses
 * them is loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <variant>

#include "MatchRuleWatch.h"
#include "MatchSceneFixture.h"
#include "content/board/ClassicBoard.h"
#include "content/profiles/Profiles.h"
#include "engine/canvas/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SettingsStore.h"
#include "game/board/Square.h"
#include "game/board/TokenController.h"
#include "game/core/Player.h"
#include "game/core/SavedMatch.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/presentation/FinalAnimation.h"
#include "game/scenes/Pause.h"

namespace {

using content::SeatKind;
using game::SavedMatch;
using game::TokenColors;

// Ten hours, given to RunUntil as the limit for a match played to its end, not as the time one is
// expected to take.
constexpr double kWholeMatchSeconds = 36000.0;

// Reads the match back through the same text form the game stores, checking its squares against
// the classic board. The result of the read is either a match or a string saying what was wrong.
// On an error the test is marked as failed but goes on with an empty SavedMatch, so a caller may
// see further mismatches after the first.
SavedMatch Stored() {
    auto read = SavedMatch::FromText(engine::SettingsStore::Instance().GetString(SavedMatch::kKey),
                                     content::ClassicBoardHasSquareFor);
    // The streamed std::get runs only when the expectation fails, which is when the variant holds
    // the string; on success it would throw.
    EXPECT_TRUE(std::holds_alternative<SavedMatch>(read)) << std::get<std::string>(read);
    return std::holds_alternative<SavedMatch>(read) ? std::get<SavedMatch>(read) : SavedMatch{};
}

// "RED 2" → square name, for every token of the playing colours.
std::map<std::string, std::string> SquaresOf(const SavedMatch& match) {
    std::map<std::string, std::string> squares;
    for (const SavedMatch::Token& token : match.tokens) {
        // Keying by colour and index makes the comparison with BoardNow() independent of the order
        // in which the tokens were saved.
        squares[std::string(game::ToString(token.color)) + " " + std::to_string(token.index)] =
            token.square;
    }
    return squares;
}

class ResumeTest : public testing_support::MatchSceneFixture {
  protected:
    void SetUp() override {
        MatchSceneFixture::SetUp();
        // This flag is static, so a value set by an earlier test in the same process would still
        // hold here.
        game::Pause::ShouldPauseWorkNow = false;
    }

    // Builds the same keys as SquaresOf(), for the colours in the turn table and their four tokens
    // each. A token without a square is entered as "none", so it shows up as a difference in the
    // map instead of a null dereference.
    std::map<std::string, std::string> BoardNow() const {
        std::map<std::string, std::string> squares;
        for (TokenColors color : Controller().TURN_TABLE) {
            for (int k = 0; k < 4; ++k) {
                const game::Square* square = TokenOf(color, k).CurrentSquare();
                squares[std::string(game::ToString(color)) + " " + std::to_string(k)] =
                    square != nullptr ? square->name() : "none";
            }
        }
        return squares;
    }

    // An absent final screen counts as not shown, which lets RunUntil poll this from the start of
    // the match.
    bool FinalScreenShown() const {
        auto* finalScreen = engine::FindObjectOfType<game::FinalAnimation>(true);
        return finalScreen != nullptr && finalScreen->IsFinalCanvasShowed;
    }

    // A match of bots played for a while, then taken from the store as saved.
    SavedMatch PlayedAWhile(const std::vector<SeatKind>& seats, size_t turns) {
        LoadGameScene(seats);
        StartTheMatch();
        EXPECT_TRUE(RunUntilTurnsDecided(turns, 600.0));
        return Stored();
    }
};

TEST_F(ResumeTest, EveryTurnBoundarySavesTheBoardAsItStands) {
    LoadGameScene({SeatKind::Bot, SeatKind::Smart, SeatKind::Bot});
    int boundaries = 0;
    // Added before the match starts, so that the first boundary is seen as well. The listener
    // reads the store while the turn is being announced, so the save must already be written by
    // then; a save made after the announcement would show the board of the boundary before.
    Controller().TurnUpdated.AddListener([&](TokenColors color) {
        ++boundaries;
        SavedMatch saved = Stored();
        EXPECT_EQ(SquaresOf(saved), BoardNow()) << "at boundary " << boundaries;
        EXPECT_EQ(saved.turn, color);
        EXPECT_EQ(saved.turnTable, Controller().TURN_TABLE);
        EXPECT_EQ(saved.bonus, Controller().IsTurnBonus());
        EXPECT_TRUE(saved.seats[1].smart);
    });
    StartTheMatch();
    ASSERT_TRUE(SavedMatch::Exists()) << "saved once the match has begun";

    ASSERT_TRUE(RunUntilTurnsDecided(40, 600.0));
    EXPECT_GE(boundaries, 40);
}

TEST_F(ResumeTest, ACarriedOnMatchStartsFromTheSavedBoardWithoutTheWheelAndPlaysToTheEnd) {
    SavedMatch saved = PlayedAWhile({SeatKind::Smart, SeatKind::Bot}, 30);
    // Three humans are seated first, unlike the saved smart bot and bot. The loop below then
    // overwrites the record of each saved seat, so the bot flags and the name checked later come
    // from the save.
    content::SeatTheMatch({SeatKind::Human, SeatKind::Human, SeatKind::Human});
    // Has to be set before the scene is loaded. StartTheMatch() is not called in this test: the
    // match must go on by itself from what is put here.
    SavedMatch::Resuming() = saved;
    for (size_t i = 0; i < saved.seats.size(); ++i) {
        content::SeatRecords()[i]->ProfileName = saved.seats[i].name;
        content::SeatRecords()[i]->ProfileImage = engine::Sprite::Load(saved.seats[i].picture);
        content::SeatRecords()[i]->IsBot = saved.seats[i].bot;
        content::SeatRecords()[i]->IsSmartBot = saved.seats[i].smart;
    }

    engine::SceneManager::LoadScene(game::GameConfig::GameScene);
    Frame();
    Frame();

    EXPECT_FALSE(engine::Find("WheelView")) << "no wheel for a match carried on";
    ASSERT_TRUE(Controller().TurnOf) << "the match goes on at once";
    EXPECT_EQ(Controller().TURN_TABLE, saved.turnTable);
    EXPECT_EQ(Controller().CurrentTurn, saved.turn);
    EXPECT_EQ(BoardNow(), SquaresOf(saved));
    EXPECT_TRUE(SeatOf(TokenColors::RED).IsSmartBot());
    EXPECT_FALSE(SeatOf(TokenColors::GREEN).IsSmartBot());
    EXPECT_TRUE(SeatOf(TokenColors::GREEN).IsBot());
    EXPECT_EQ(Controller().GetNameOfPlayerByColor(TokenColors::RED), saved.seats[0].name);

    // The carried-on match has to be playable to its end, not only look right on its first frames.
    ASSERT_TRUE(RunUntil([&] { return FinalScreenShown(); }, kWholeMatchSeconds));
    RunSeconds(5.0);
    EXPECT_FALSE(SavedMatch::Exists()) << "a finished match is not offered again";
}

TEST_F(ResumeTest, AMatchSavedWithTheTurnAtAFinishedSeatGoesOnWithTheNextSeatPlaying) {
    SavedMatch saved = PlayedAWhile({SeatKind::Bot, SeatKind::Bot, SeatKind::Bot}, 10);
    const TokenColors finished = saved.turn;
    // Turns the save into one where the seat to move has already finished: it is ranked, its
    // tokens stand at home, and it still holds a bonus. The bonus would give the turn to the same
    // seat again if its rank were not looked at first.
    saved.ranks = {{finished, ""}};
    saved.bonus = true;
    for (SavedMatch::Token& token : saved.tokens) {
        if (token.color == finished) {
            token.square = HomeOf(finished);
        }
    }
    content::SeatTheMatch({SeatKind::Bot, SeatKind::Bot, SeatKind::Bot});
    SavedMatch::Resuming() = saved;
    // The bots' first match also logged turns of this colour. Without clearing, those lines would
    // fail the check that it gets no turn after resuming.
    engine::Logger::Instance().ClearCapture();

    engine::SceneManager::LoadScene(game::GameConfig::GameScene);
    Frame();
    // Added once the scene has been loaded and before the five seconds of play it is to watch.
    auto* watch =
        engine::GameObject::Create("RuleWatch")->AddComponent<testing_support::MatchRuleWatch>();
    RunSeconds(5.0);

    auto at = std::find(saved.turnTable.begin(), saved.turnTable.end(), finished);
    // The seat after the finished one, wrapping round: if the last of three colours has finished,
    // the turn goes to the first.
    TokenColors next =
        std::next(at) == saved.turnTable.end() ? saved.turnTable.front() : *std::next(at);
    EXPECT_FALSE(Logged(std::string("Turn Updated: ") + game::ToString(finished)));
    EXPECT_TRUE(Logged(std::string("Match carried on, turn of ") + game::ToString(next)));
    EXPECT_EQ(watch->breaks->Total(), 0) << watch->breaks->Described();
}

// The seat counts may be left from whatever seated the last match, as when the match scene is
// reached without the selection screen: it plays, and saves, the seats it shows.
TEST_F(ResumeTest, AMatchStartedWithCountsLeftFromBeforeSavesWhatLoadsAgain) {
    struct Case {
        std::vector<SeatKind> seats;
        int staleHumans;
        int staleBots;
    };
    // The counts add up to 4 for two seats, then 2 for four seats, then 2 for three seats, so both
    // too many and too few are tried.
    const std::vector<Case> cases{
        {{SeatKind::Bot, SeatKind::Bot}, 3, 1},
        {{SeatKind::Bot, SeatKind::Smart, SeatKind::Bot, SeatKind::Bot}, 1, 1},
        {{SeatKind::Smart, SeatKind::Bot, SeatKind::Bot}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.seats.size()) + " seated, counts " +
                     std::to_string(c.staleHumans) + "+" + std::to_string(c.staleBots));
        content::SeatTheMatch(c.seats);
        // SeatTheMatch() sets these counts itself, so the stale values must be written after it.
        // The scene is then loaded as seated, without handing over the seats again.
        game::GameConfig::NumberOfPlayers = c.staleHumans;
        game::GameConfig::NumberOfBots = c.staleBots;
        LoadGameSceneAsSeated();
        StartTheMatch();
        // Expectations rather than assertions, so a mismatch in one case does not keep the next
        // ones from running.
        EXPECT_EQ(Controller().TURN_TABLE.size(), c.seats.size());
        EXPECT_EQ(Stored().turnTable.size(), c.seats.size()) << "as the match began";

        EXPECT_TRUE(RunUntilTurnsDecided(6, 600.0)) << "every seat plays";
        EXPECT_EQ(SquaresOf(Stored()), BoardNow()) << "after some turns";
    }
}

TEST_F(ResumeTest, AFreshMatchClearsTheSavedOne) {
    SavedMatch{}.Store();
    // Replaces the stored match under the same key with text that is no match, so the clearing
    // must not depend on the old value being readable.
    engine::SettingsStore::Instance().SetString(SavedMatch::kKey, "left from before");

    LoadGameScene({SeatKind::Human, SeatKind::Human});

    EXPECT_FALSE(SavedMatch::Exists());
    StartTheMatch();
    EXPECT_TRUE(SavedMatch::Exists()) << "the new match is saved once it has begun";
}

TEST_F(ResumeTest, TheMenuOffersContinueOnlyForAMatchThatFitsAndContinueCarriesItOn) {
    SavedMatch saved = PlayedAWhile({SeatKind::Bot, SeatKind::Bot, SeatKind::Bot}, 20);
    // The raw text is kept because the key is deleted next; putting the same text back makes the
    // save the only difference between the two menus.
    const std::string text = engine::SettingsStore::Instance().GetString(SavedMatch::kKey);

    engine::SettingsStore::Instance().DeleteKey(SavedMatch::kKey);
    engine::SceneManager::LoadScene("Menu");
    Frame();
    Frame();
    EXPECT_EQ(engine::Find("ContinueButton"), nullptr) << "nothing to carry on";

    engine::SettingsStore::Instance().SetString(SavedMatch::kKey, text);
    engine::SceneManager::LoadScene("Menu");
    Frame();
    Frame();
    engine::GameObject* button = engine::Find("ContinueButton");
    ASSERT_NE(button, nullptr);
    engine::GameObject* play = engine::Find("PlayButton");
    ASSERT_NE(play, nullptr);
    // A greater y is higher on the screen.
    EXPECT_GT(button->transform().position().y, play->transform().position().y)
        << "Continue stands above Play";

    engine::Input::TapObject(*button);
    ASSERT_TRUE(RunUntil(
        [] {
            // While the scenes change there may be no controller yet, so its presence is tested
            // before TurnOf is read.
            return engine::FindObjectOfType<game::SinglePlayerOfflineController>() &&
                   engine::FindObjectOfType<game::SinglePlayerOfflineController>()->TurnOf;
        },
        5.0));
    EXPECT_EQ(BoardNow(), SquaresOf(saved));
    EXPECT_EQ(Controller().CurrentTurn, saved.turn);
    EXPECT_EQ(game::GameConfig::TotalPlayingPlayers(), 3);
}

TEST_F(ResumeTest, AMatchThatDoesNotFitTheBoardGivesAMenuWithoutContinue) {
    SavedMatch saved = PlayedAWhile({SeatKind::Bot, SeatKind::Bot}, 5);
    // Only one token is changed, to a square the classic board lacks. That is enough to refuse the
    // whole match: it leaves its key, the aside key is filled, and an error names the square.
    saved.tokens.front().square = "Track 99";
    saved.Store();

    engine::SceneManager::LoadScene("Menu");
    Frame();
    Frame();

    EXPECT_EQ(engine::Find("ContinueButton"), nullptr);
    EXPECT_FALSE(SavedMatch::Exists());
    EXPECT_TRUE(engine::SettingsStore::Instance().HasKey(SavedMatch::kAsideKey));
    EXPECT_TRUE(Logged("square 'Track 99'", engine::LogLevel::Error));
}

}  // namespace
