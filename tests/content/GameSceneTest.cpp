/*
 * Plays and inspects the game scene from seating to final screen. One test runs whole matches
 * through a driver and gathers their events in a record, which is then held against the names on
 * the final screen. Another spoils a seat and checks that the start button and the match agree on
 * who plays. The last steps through the opening and checks what exists before, during and after
 * the wheel's turn. Seat numbers count from 0 here, while the panel names count from 1.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "MatchSceneFixture.h"
#include "content/profiles/Profiles.h"
#include "content/simulation/MatchDriver.h"
#include "content/simulation/MatchRecord.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/LabelBase.h"
#include "engine/core/Random.h"
#include "game/board/Square.h"
#include "game/board/TokenController.h"
#include "game/core/GameplayHandler.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/dice/DiceController.h"
#include "game/presentation/FinalAnimation.h"
#include "game/presentation/PanelLayout.h"
#include "game/presentation/PlayerHUD.h"
#include "game/scenes/Pause.h"
#include "game/setup/RotatingWheel.h"
#include "game/setup/StartGameButton.h"

namespace {

using content::SeatKind;
using game::TokenColors;

constexpr double kMatchLimitSeconds = 20000.0;
// The index of a colour is its seat number, so this order must match that of the panels. It turns
// the winner's colour back into a panel: GREEN is index 1, which is "Player_HUD (2)".
const char* const kPanelColours[] = {"RED", "GREEN", "YELLOW", "BLUE"};

std::string PanelName(int seat) {
    return "Player_HUD (" + std::to_string(seat + 1) + ")";
}

// Works only while the panel is active, because the lookup passes over hidden objects and its
// result is used unchecked.
std::string NameOnPanel(int seat) {
    return engine::Find(PanelName(seat))->GetComponent<game::PlayerHUD>()->playerNameLabel->text();
}

class GameSceneTest : public testing_support::MatchSceneFixture {};

TEST_F(GameSceneTest, AWholeMatchRunsToItsEndWithTheWinnerFirstOnTheFinalScreen) {
    const std::vector<std::vector<SeatKind>> seatings{
        {SeatKind::Bot, SeatKind::Bot},
        {SeatKind::Bot, SeatKind::Bot, SeatKind::Bot},
        {SeatKind::Bot, SeatKind::Bot, SeatKind::Bot, SeatKind::Bot},
        {SeatKind::Human, SeatKind::Bot},
    };
    // Seeded once for the whole loop, so adding or reordering line-ups may change how later
    // matches run.
    engine::Random::SetSeed(42);
    for (const auto& seats : seatings) {
        SCOPED_TRACE(testing::Message() << seats.size() << " seats, first a "
                                        << (seats[0] == SeatKind::Bot ? "bot" : "human"));
        // Each line-up gets a fresh fixture, so that nothing of the last match, its final screen
        // included, is left for the checks to find.
        TearDown();
        SetUp();
        // Quick: the real-time freezes only let a person read the die and the comments.
        game::Pause::ShouldPauseWorkNow = false;
        content::SeatTheMatch(seats);
        std::vector<std::string> panelNames;
        content::MatchRecord record;
        content::MatchDriver driver(backend, [&](const game::TraceEvent& event) {
            // The names are read while the seat panels are up, once the order is drawn, and kept
            // as strings for comparison with the final screen after the match.
            if (event.kind == game::TraceEvent::Kind::Order) {
                for (size_t seat = 0; seat < seats.size(); ++seat) {
                    panelNames.push_back(NameOnPanel(static_cast<int>(seat)));
                }
            }
            record.Add(event);
        });

        // The checks below need a finished match; if the driver fails to end it within the limit,
        // the test stops here.
        ASSERT_TRUE(driver.Play(kMatchLimitSeconds));

        ASSERT_EQ(record.ranking.size(), seats.size());
        EXPECT_EQ(record.ranking.front(), record.winner);
        // A sorted copy puts equal colours side by side, where adjacent_find sees them: RED,
        // GREEN, RED becomes GREEN, RED, RED. With the size checked above, finding none means that
        // no seat was ranked twice or left out.
        std::vector<std::string> ranked = record.ranking;
        std::sort(ranked.begin(), ranked.end());
        EXPECT_EQ(std::adjacent_find(ranked.begin(), ranked.end()), ranked.end());

        auto* final = engine::FindObjectOfType<game::FinalAnimation>();
        ASSERT_TRUE(final->CanvasWhichShouldBeShowed->activeSelf());
        // The winner first, then the other seats in panel order; unused places hidden.
        std::vector<std::string> expected;
        // A colour that is not in the list gives index 4, and at() below then throws instead of
        // reading past the names.
        int winnerSeat = static_cast<int>(
            std::find(std::begin(kPanelColours), std::end(kPanelColours), record.winner) -
            std::begin(kPanelColours));
        expected.push_back(panelNames.at(static_cast<size_t>(winnerSeat)));
        // With panel names A, B, C and GREEN as the winner, B goes first and the loop adds A and
        // C. The final screen's order thus follows the panels after the first place, not the
        // ranking.
        for (size_t seat = 0; seat < seats.size(); ++seat) {
            if (static_cast<int>(seat) != winnerSeat) {
                expected.push_back(panelNames[seat]);
            }
        }
        for (size_t place = 0; place < 4; ++place) {
            engine::GameObject& shown = *final->FourPlacesForShowingPlayers[place];
            if (place < expected.size()) {
                EXPECT_EQ(game::PanelLayout::NameLabelOfPlace(shown)->text(), expected[place])
                    << place;
            } else {
                EXPECT_FALSE(shown.activeSelf()) << place;
            }
        }
        EXPECT_FALSE(Logged("", engine::LogLevel::Error)) << "no errors during the match";
    }
}

// A seat left half filled (its name emptied, or its picture gone) is one the start button does not
// count: the match seats exactly the seats the start button counted.
TEST_F(GameSceneTest, TheMatchPlaysTheSeatsTheStartButtonCounts) {
    // A way to half fill the third seat: the name it is given, and whether it keeps its picture.
    // Each case spoils just one of the two.
    struct Case {
        const char* what;
        std::string thirdName;
        bool thirdHasPicture;
    };
    const Case cases[] = {{"a name emptied", "", true}, {"a picture gone", "Ann", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        content::SeatTheMatch({SeatKind::Human, SeatKind::Bot, SeatKind::Human});
        // A reference to the shared seat record, so the changes reach both the start button and
        // the match that is loaded later.
        game::PlayerParameters& third = *content::SeatRecords()[2];
        third.ProfileName = c.thirdName;
        if (!c.thirdHasPicture) {
            third.ProfileImage = engine::Sprite();
        }
        auto* start = engine::GameObject::Create("Start")->AddComponent<game::StartGameButton>();
        start->FourPlayers.assign(content::SeatRecords().begin(), content::SeatRecords().end());
        // The button needs a frame to do its counting; its totals are read only after it.
        Frame();
        ASSERT_EQ(start->CurrentQuantityOfAllPlayers, 2);
        // Both totals are copied before the game scene loads, so the comparison rests on what the
        // button counted with the spoiled seat in place.
        const int humans = start->CurrentQuantityOfRealPlayers;
        const int bots = start->CurrentQuantityOfBots;

        // Loads the scene with the records as they now stand. Seating the match again here would
        // fill the third seat and undo the case.
        LoadGameSceneAsSeated();
        EXPECT_EQ(game::GameConfig::NumberOfPlayers, humans);
        EXPECT_EQ(game::GameConfig::NumberOfBots, bots);
        EXPECT_EQ(NameOnPanel(0), "Player 1");
        EXPECT_EQ(NameOnPanel(1), "Bot Bolt");
        EXPECT_FALSE(engine::Find(PanelName(2)));
        EXPECT_FALSE(engine::Find(PanelName(3)));
        StartTheMatch();
        // The table of turns must also leave out the spoiled seat, not just its panel.
        EXPECT_EQ(Controller().TURN_TABLE.size(), 2u);
    }
}

TEST_F(GameSceneTest, TheSeatsAndTheOrderAreReadyBeforeTheBoardTakesOver) {
    LoadGameScene({SeatKind::Human, SeatKind::Bot, SeatKind::Bot});

    // The first frame: seats copied, the unused panel hidden, the order drawn, nothing spawned.
    EXPECT_EQ(NameOnPanel(0), "Player 1");
    EXPECT_EQ(NameOnPanel(1), "Bot Bolt");
    EXPECT_EQ(NameOnPanel(2), "Lucky Dice");
    EXPECT_FALSE(engine::Find(PanelName(3)));
    ASSERT_EQ(Controller().TURN_TABLE.size(), 3u);
    EXPECT_TRUE(engine::World::Instance().FindObjectsOfType<game::TokenController>().empty());
    // The search takes in hidden objects, so a die that was spawned early but kept inactive would
    // be caught too.
    EXPECT_FALSE(engine::World::Instance().Find("Dice(Clone)", true));

    engine::Input::TapObject(*engine::Find("PlayButton"));
    // Checks are made at two moments after the tap: at 3.0 seconds the wheel must still be up, and
    // at 4.6 seconds the board must have replaced it.
    RunSeconds(3.0);
    // The wheel has come to rest on the first colour, the board is not up yet.
    auto* wheel = engine::FindObjectOfType<game::RotatingWheel>();
    const std::pair<TokenColors, engine::GameObject*> highlights[] = {
        {TokenColors::RED, wheel->HighlightingOfRedPlayer.get()},
        {TokenColors::GREEN, wheel->HighlightingOfGreenPlayer.get()},
        {TokenColors::YELLOW, wheel->HighlightingOfYellowPlayer.get()},
        {TokenColors::BLUE, wheel->HighlightingOfBluePlayer.get()},
    };
    for (const auto& [color, highlight] : highlights) {
        // Comparing both truth values checks the dark highlights as well as the lit one: only the
        // colour that has the first turn may be active.
        EXPECT_EQ(highlight->activeSelf(), color == Controller().TURN_TABLE.front())
            << game::ToString(color);
    }
    EXPECT_TRUE(engine::Find("WheelView"));
    EXPECT_TRUE(engine::World::Instance().FindObjectsOfType<game::TokenController>().empty());

    RunSeconds(1.6);
    EXPECT_FALSE(engine::Find("WheelView"));
    EXPECT_TRUE(engine::Find("GameHUD"));
    for (TokenColors color : Controller().TURN_TABLE) {
        const game::Player& seat = SeatOf(color);
        ASSERT_EQ(seat.tokens.size(), 4u) << game::ToString(color);
        for (const auto& token : seat.tokens) {
            // No token may have left its base yet, whichever seat owns it.
            EXPECT_EQ(token->CurrentSquare()->squareType, game::SquareTypes::JAIL);
            EXPECT_EQ(token->IsBotToken(), seat.IsBot());
        }
        // The line-up has its one person in the first seat, which is RED, so the other colours
        // must be bots.
        EXPECT_EQ(seat.IsBot(), color != TokenColors::RED) << "marked from the copied icons";
    }
    EXPECT_EQ(TokenOf(TokenColors::GREEN, 2).name(), "green_token_2");
    engine::GameObject* dice = engine::Find("Dice(Clone)");
    ASSERT_TRUE(dice);
    // The die must hang in the panel of the seat on turn, not just somewhere on the board.
    EXPECT_EQ(dice->parent(), SeatOnTurn().playerHUD->dicePanel.get());
}

}  // namespace
