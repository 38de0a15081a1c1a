#include <gtest/gtest.h>

#include "MatchSceneFixture.h"
#include "engine/core/World.h"
#include "game/core/Player.h"
#include "game/presentation/LandingMarks.h"
#include "game/scenes/Pause.h"

namespace {

using content::SeatKind;

class LandingMarksTest : public testing_support::MatchSceneFixture {
  protected:
    void SetUp() override {
        MatchSceneFixture::SetUp();
        game::Pause::ShouldPauseWorkNow = false;
    }

    game::Player& PersonSeat() const {
        game::Player& first = SeatOnTurn();
        return first.IsBot() ? SeatOf(OtherColour(first)) : first;
    }

    game::TokenColors OtherColour(const game::Player& seat) const {
        for (game::TokenColors color : Controller().TURN_TABLE) {
            if (color != seat.colorPlayer) {
                return color;
            }
        }
        return seat.colorPlayer;
    }
};

// The marks look at the board only while a person holds the turn; a bot's turn in between must
// not leave them asleep when the person's choice comes.
TEST_F(LandingMarksTest, APersonsChoiceIsMarkedAfterABotHadTheTurn) {
    LoadGameScene({SeatKind::Human, SeatKind::Bot});
    StartTheMatch();
    auto* marks = engine::FindObjectOfType<game::LandingMarks>();
    ASSERT_NE(marks, nullptr);
    game::Player& person = PersonSeat();
    ASSERT_FALSE(person.IsBot());
    if (&SeatOnTurn() == &person) {
        Throw(1);  // every token in base: the turn goes to the bot
    }
    ASSERT_TRUE(RunUntil([&] { return SeatOnTurn().IsBot(); }, 10.0));
    RunSeconds(0.5);
    ASSERT_TRUE(RunUntil([&] { return &SeatOnTurn() == &person; }, 600.0))
        << "the bot never passed the turn back";
    Frame();
    EXPECT_TRUE(marks->Marks().empty());

    // Two tokens in the home column, each with a square of its own to reach.
    PutToken(person.colorPlayer, 0, ColumnOf(person.colorPlayer, 1));
    PutToken(person.colorPlayer, 1, ColumnOf(person.colorPlayer, 2));
    Throw(1);
    Frame();

    EXPECT_EQ(marks->Marks().size(), 2u);
}

}  // namespace
