/*
 * Builds the classic board anew for each test and checks its square count, paths, kinds, positions
 * and token template. Paths are walked through TokenController::GetNextSquare, so they test the
 * links between squares together with the token's own choice at a turn. Squares are found by
 * object name, which makes the naming scheme part of what is tested. The table from Seats()
 * supplies the expected values for each colour.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "content/board/ClassicBoard.h"
#include "content/board/TokenTemplate.h"
#include "engine/core/World.h"
#include "game/board/BoardValidator.h"
#include "game/board/Square.h"
#include "game/board/TokenController.h"

namespace {

using game::Square;
using game::SquareTypes;
using game::TokenColors;

// What the tests expect of one colour: start and turn are track indices, and turn is where its
// path leaves the track. On the ring of 52 the turn lies two squares before the start: 13 gives
// 11, and 0 wraps round to 50. The tag is held by reference, so its string must outlive the table.
struct Seat {
    TokenColors color;
    std::string prefix;
    int start;
    int turn;
    const std::string& tag;
};

// The order matters: yardSides in the placement test runs parallel to it, and the template test
// takes YELLOW by index 2.
const std::vector<Seat>& Seats() {
    static const std::vector<Seat> seats = {
        {TokenColors::RED, "Red", 0, 50, game::GameConfig::RedJailTag},
        {TokenColors::GREEN, "Green", 13, 11, game::GameConfig::GreenJailTag},
        {TokenColors::YELLOW, "Yellow", 26, 24, game::GameConfig::YellowJailTag},
        {TokenColors::BLUE, "Blue", 39, 37, game::GameConfig::BlueJailTag},
    };
    return seats;
}

std::string Track(int index) {
    return "Track " + std::to_string(index);
}

class ClassicBoardTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        board = content::BuildClassicBoard(*engine::GameObject::Create("Game"));
    }

    // The name must exist on the board and carry a Square, as both lookups are dereferenced.
    Square& At(const std::string& name) const {
        return *board->FindChild(name)->GetComponent<Square>();
    }
    // A token of the seat's colour, created in its first base as the turn controller does.
    game::TokenController& TokenOf(const Seat& seat) const {
        // The template is built on the first call and shared afterwards; each call still
        // instantiates a new token.
        static const engine::Template prefab = content::MakeTokenTemplate();
        auto* token = prefab.Instantiate(&At(seat.prefix + "Base 0").gameObject())
                          ->GetComponent<game::TokenController>();
        token->SetColor(seat.color);
        return *token;
    }
    // The squares a token of the seat's colour steps onto from its start square to the end of
    // its path.
    std::vector<Square*> PathOf(const Seat& seat) const {
        game::TokenController& token = TokenOf(seat);
        std::vector<Square*> path;
        // The walk begins with the square after the start, so the start itself is not in the path.
        for (Square* square = token.GetNextSquare(&At(Track(seat.start))); square != nullptr;
             square = token.GetNextSquare(square)) {
            path.push_back(square);
            // Keeps a path that runs in a circle from hanging the test: it stops at 101 squares,
            // and the expected length of 56 then fails.
            if (path.size() > 100) {
                break;
            }
        }
        return path;
    }

    engine::GameObject* board = nullptr;
};

TEST_F(ClassicBoardTest, IsSoundAndChecksItselfWhenBuilt) {
    EXPECT_TRUE(game::BoardValidator::FindFaults(*board).empty());
    EXPECT_FALSE(Logged("", engine::LogLevel::Error));
    // 52 track squares, and for each colour five in the column, one home and four bases: 92 in
    // all.
    EXPECT_EQ(board->GetComponentsInChildren<Square>().size(), 52u + 4 * (5 + 1 + 4));
}

TEST_F(ClassicBoardTest, EachColourWalksFromItsStartToItsHomeInFiftySixSteps) {
    for (const Seat& seat : Seats()) {
        SCOPED_TRACE(seat.prefix);
        std::vector<Square*> path = PathOf(seat);
        // 50 track squares, five column squares and the home. GREEN starts at 13, so its fiftieth
        // step is 63 - 52 = 11, its turn. This is an ASSERT because the fixed indices below need
        // the full length.
        ASSERT_EQ(path.size(), 56u);
        EXPECT_EQ(path[49]->name(), Track(seat.turn));
        EXPECT_EQ(path[50]->name(), seat.prefix + "Column 1");
        EXPECT_EQ(path[54]->name(), seat.prefix + "Column 5");
        EXPECT_EQ(path[55]->name(), seat.prefix + "Home");
        EXPECT_EQ(path[55]->squareType, SquareTypes::HOME);

        std::set<Square*> distinct(path.begin(), path.end());
        EXPECT_EQ(distinct.size(), path.size());
        int otherTurnsPassed = 0;
        // Stops one short of the end because the body reads the following square. At a turn of
        // another colour the token must go on to that turn's nextSquare, not into the column.
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            if (path[i]->squareType == SquareTypes::TURN &&
                path[i]->turnSquare.color != seat.color) {
                ++otherTurnsPassed;
                EXPECT_EQ(path[i + 1], path[i]->turnSquare.nextSquare.get()) << path[i]->name();
            }
        }
        // RED, for one, passes the turns at 11, 24 and 37 before leaving the track at its own, 50.
        EXPECT_EQ(otherTurnsPassed, 3);
    }
}

TEST_F(ClassicBoardTest, SquaresCarryTheirNamedKindsAndColours) {
    for (const Seat& seat : Seats()) {
        SCOPED_TRACE(seat.prefix);
        Square& start = At(Track(seat.start));
        EXPECT_EQ(start.squareType, SquareTypes::START);
        EXPECT_EQ(start.startSquare.color, seat.color);
        // No wrap-around is needed: the largest index is 39 + 8 = 47, still below 52.
        EXPECT_EQ(At(Track(seat.start + 8)).squareType, SquareTypes::SAFE);
        EXPECT_EQ(At(Track(seat.turn)).squareType, SquareTypes::TURN);
        EXPECT_EQ(At(Track(seat.turn)).turnSquare.color, seat.color);

        std::vector<std::string> bases;
        for (engine::GameObject* base :
             engine::World::Instance().FindGameObjectsWithTag(seat.tag)) {
            bases.push_back(base->name());
            Square* square = base->GetComponent<Square>();
            ASSERT_NE(square, nullptr);
            EXPECT_EQ(square->squareType, SquareTypes::JAIL);
            // Each base must lead to its own colour's start square; comparing addresses rules out
            // a different square with the same settings.
            EXPECT_EQ(square->jailSquare.startSquare.get(), &start);
        }
        // Compares vectors, so the tag search must give exactly these four bases, in this order.
        EXPECT_EQ(bases,
                  (std::vector<std::string>{seat.prefix + "Base 0", seat.prefix + "Base 1",
                                            seat.prefix + "Base 2", seat.prefix + "Base 3"}));
    }
}

// The board picture has RED's yard top-left, GREEN's top-right, YELLOW's bottom-right and
// BLUE's bottom-left, and every step of a path goes to a neighbouring cell.
TEST_F(ClassicBoardTest, SquaresSitWhereThePictureDrawsThem) {
    // Signs of x and y for each yard in the order of Seats(), with y growing upwards: RED at the
    // left and top is (-1, 1).
    const engine::Vec2 yardSides[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    std::set<std::pair<float, float>> places;
    for (Square* square : board->GetComponentsInChildren<Square>()) {
        engine::Vec2 at = square->transform().anchoredPosition();
        // insert reports false for a position already taken, so two squares at one point fail
        // here.
        EXPECT_TRUE(places.insert({at.x, at.y}).second) << square->name() << " shares its place";
        EXPECT_LE(std::max(std::abs(at.x), std::abs(at.y)), 540.0f - 36.0f) << square->name();
    }
    for (size_t s = 0; s < Seats().size(); ++s) {
        const Seat& seat = Seats()[s];
        SCOPED_TRACE(seat.prefix);
        for (int i = 0; i < 4; ++i) {
            engine::Vec2 base =
                At(seat.prefix + "Base " + std::to_string(i)).transform().anchoredPosition();
            // Multiplying by the sign lets one comparison serve four corners: a RED base at (-250,
            // 250) gives 250 on both axes, while one in the wrong yard gives a negative value.
            EXPECT_GT(base.x * yardSides[s].x, 180.0f);
            EXPECT_GT(base.y * yardSides[s].y, 180.0f);
        }
        Square* previous = &At(Track(seat.start));
        for (Square* square : PathOf(seat)) {
            float step = engine::Vec2::Distance(previous->transform().anchoredPosition(),
                                                square->transform().anchoredPosition());
            // A diagonal step of 72 on both axes is about 101.8 long and passes, with 0.01 for
            // rounding; a straight jump of 144 fails.
            EXPECT_LE(step, 72.0f * std::sqrt(2.0f) + 0.01f)
                << previous->name() << " -> " << square->name();
            previous = square;
        }
    }
    // The checks above set bounds on positions and distances; this one pins an exact point.
    EXPECT_EQ(At("Track 0").transform().anchoredPosition(), (engine::Vec2{-432.0f, 72.0f}));
}

TEST_F(ClassicBoardTest, TheTokenTemplateStandsOnItsBaseInItsColour) {
    const Seat& yellow = Seats()[2];
    game::TokenController& token = TokenOf(yellow);
    EXPECT_EQ(token.gameObject().name(), "Token(Clone)");
    EXPECT_EQ(token.CurrentSquare(), &At("YellowBase 0"));
    EXPECT_EQ(token.Color(), TokenColors::YELLOW);
    // An ASSERT, because the next lines dereference the icon.
    ASSERT_TRUE(token.icon);
    EXPECT_EQ(token.icon->sprite.name(), "token_yellow");
    EXPECT_FALSE(token.icon->sprite.nativeSize() == (engine::Vec2{}));
    // The button field must refer to the Button on the token's own object.
    EXPECT_EQ(token.button.get(), token.GetComponent<engine::Button>());
    EXPECT_FALSE(Logged("", engine::LogLevel::Warning));
}

}  // namespace
