/*
 * Checks the board validator against one small sound board and a table of broken variants of it.
 * BuildTinyBoard wires the squares with BoardBuilder, hands the finished board to a spoiler
 * callback and then adds the validator, whose faults show up as error entries in the log. The
 * parameterised test looks for the exact message there and then asks FindFaults about the same
 * board, so logging and querying are held to the same number of faults.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "content/board/BoardBuilder.h"
#include "engine/core/World.h"
#include "game/board/BoardValidator.h"
#include "game/board/SafeSlotHandler.h"
#include "game/board/SafeSquareHandler.h"
#include "game/board/Square.h"

namespace board_tests {
namespace {

using content::BoardBuilder;
using game::Square;
using game::SquareTypes;
using game::TokenColors;

using Spoiler = std::function<void(engine::GameObject& board)>;

Square& Named(engine::GameObject& board, const std::string& name) {
    return *board.FindChild(name)->GetComponent<Square>();
}

// A small sound board: a track of twelve, three squares per colour (its start square, the next
// colour's turn square, a plain square; the first of these a safe star), and for each colour
// five home-column squares, a home and four bases. `spoil` breaks it before it is checked.
engine::GameObject* BuildTinyBoard(const Spoiler& spoil) {
    // Colours and prefixes are parallel arrays: index k picks the same colour in both, and the
    // track arithmetic below depends on this order.
    constexpr TokenColors kColours[] = {TokenColors::RED, TokenColors::GREEN, TokenColors::YELLOW,
                                        TokenColors::BLUE};
    constexpr const char* kPrefixes[] = {"Red", "Green", "Yellow", "Blue"};
    auto* board = engine::GameObject::Create("Tiny board");
    BoardBuilder builder(*board);
    std::vector<Square*> track;
    for (int k = 0; k < 4; ++k) {
        auto name = [&](int offset) { return "Track " + std::to_string(3 * k + offset); };
        track.push_back(&builder.AddSquare(name(0), SquareTypes::START, {}, kColours[k]));
        // Each group of three carries the turn square of the colour after it. For k = 3 the modulo
        // wraps to RED, so RED turns at Track 10, one plain square before its start at Track 0.
        track.push_back(&builder.AddSquare(name(1), SquareTypes::TURN, {}, kColours[(k + 1) % 4]));
        track.push_back(
            &builder.AddSquare(name(2), k == 0 ? SquareTypes::SAFE : SquareTypes::NORMAL, {}));
    }
    for (size_t i = 0; i < track.size(); ++i) {
        BoardBuilder::Link(*track[i], *track[(i + 1) % track.size()]);
    }
    for (int k = 0; k < 4; ++k) {
        std::string prefix = kPrefixes[k];
        // The column is built backwards from the home so that each square has its successor ready
        // to link to. After the loop `previous` is column square 1, and home lies six steps beyond
        // the turn square: five column squares and the home itself.
        Square* previous = &builder.AddSquare(prefix + "Home", SquareTypes::HOME, {}, kColours[k]);
        for (int i = 5; i >= 1; --i) {
            Square& column = builder.AddSquare(prefix + "Column " + std::to_string(i),
                                               SquareTypes::HOME_COLUMN, {}, kColours[k]);
            BoardBuilder::Link(column, *previous);
            previous = &column;
        }
        // Finds the colour's own turn square in the preceding group: RED (k = 0) gives index 10,
        // GREEN gives 13 % 12 = 1, YELLOW 4 and BLUE 7.
        track[(3 * k + 10) % 12]->turnSquare.turningSquare = previous;
        for (int i = 0; i < 4; ++i) {
            builder.AddBase(prefix + "Base " + std::to_string(i), kColours[k], {}, *track[3 * k]);
        }
    }
    // The damage has to be done before the validator is added, since the tests read its log
    // entries straight after this function returns.
    spoil(*board);
    board->AddComponent<game::BoardValidator>();
    return board;
}

class BoardValidatorTest : public testing_support::GameFixture {
  protected:
    std::vector<std::string> LoggedErrors() const {
        std::vector<std::string> errors;
        for (const auto& entry : LogEntries()) {
            if (entry.level == engine::LogLevel::Error) {
                errors.push_back(entry.text);
            }
        }
        return errors;
    }
};

TEST_F(BoardValidatorTest, ASoundBoardHasNoFaults) {
    engine::GameObject* board = BuildTinyBoard([](engine::GameObject&) {});
    EXPECT_TRUE(game::BoardValidator::FindFaults(*board).empty());
    EXPECT_TRUE(LoggedErrors().empty());
}

struct SpoiltBoard {
    const char* name;
    Spoiler spoil;
    const char* reported;
};

const SpoiltBoard kSpoiltBoards[] = {
    {"MissingLink",
     [](engine::GameObject& board) { Named(board, "Track 5").normalSquare.nextSquare = nullptr; },
     "Malformed board: \"Track 5\" has no next square"},
    {"TurnSquareWithoutColumn",
     [](engine::GameObject& board) { Named(board, "Track 1").turnSquare.turningSquare = nullptr; },
     "Malformed board: \"Track 1\" is a turn square without a home column to turn into"},
    {"ShortHomeColumn",
     [](engine::GameObject& board) {
         // Skips column squares 4 and 5, leaving 1, 2, 3 and the home: four steps, which is the
         // number in the message.
         BoardBuilder::Link(Named(board, "RedColumn 3"), Named(board, "RedHome"));
     },
     "Malformed board: \"RedHome\" is only 4 steps after RED's turn square; a throw of 6 would "
     "run past it"},
    {"HomeOfAnotherColour",
     [](engine::GameObject& board) {
         BoardBuilder::Link(Named(board, "GreenColumn 5"), Named(board, "RedHome"));
     },
     "Malformed board: \"RedHome\" ends GREEN's path but is the home of RED"},
    {"TrackSplitInTwo",
     [](engine::GameObject& board) {
         // Squares 0 to 5 now form a cycle of their own, while 6 to 11 run into it without being
         // reached from it.
         BoardBuilder::Link(Named(board, "Track 5"), Named(board, "Track 0"));
     },
     "Malformed board: \"Track 6\" is not on the track's cycle"},
    {"SafeSquareWithoutAColoursSlot",
     [](engine::GameObject& board) {
         auto& slots = Named(board, "Track 2").safeSquare.slots;
         std::erase_if(slots, [](const auto& slot) { return slot.color == TokenColors::GREEN; });
     },
     "Malformed board: \"Track 2\" has no slot for GREEN"},
    {"SlotReportingToAnotherPanel",
     [](engine::GameObject& board) {
         Square& start = Named(board, "Track 0");
         start.safeSquare.slots.front()
             .slotElement->GetComponent<game::SafeSlotHandler>()
             ->safeSquareHandler = Named(board, "Track 3").GetComponent<game::SafeSquareHandler>();
     },
     "Malformed board: \"Track 0\" has RED's slot \"Slot Red\" reporting to another square's "
     "panel"},
    {"SquareWithoutTokenSlot",
     [](engine::GameObject& board) {
         // The immediate form is needed here because the validator is added right after the
         // spoiler, with no frame in between.
         engine::World::Instance().DestroyImmediate(
             Named(board, "Track 4").gameObject().FindChild("Tokens"));
     },
     "Malformed board: \"Track 4\" has no token slot handler"},
    {"BaseLeadingToAnotherColoursStart",
     [](engine::GameObject& board) {
         BoardBuilder::Link(Named(board, "RedBase 2"), Named(board, "Track 3"));
     },
     "Malformed board: \"RedBase 2\" is tagged RedJail but does not lead to RED's start square "
     "\"Track 0\""},
    {"UntaggedBase",
     [](engine::GameObject& board) { Named(board, "BlueBase 3").gameObject().SetTag("Untagged"); },
     "Malformed board: BLUE has 3 squares tagged BlueJail; it needs 4"},
};

class SpoiltBoardTest : public BoardValidatorTest,
                        public ::testing::WithParamInterface<SpoiltBoard> {};

TEST_P(SpoiltBoardTest, IsReportedNamingTheSquare) {
    engine::GameObject* board = BuildTinyBoard(GetParam().spoil);
    // Copied before FindFaults runs, so that call cannot change the number it is compared with.
    std::vector<std::string> errors = LoggedErrors();
    EXPECT_NE(std::find(errors.begin(), errors.end(), GetParam().reported), errors.end())
        << ::testing::PrintToString(errors);
    EXPECT_EQ(game::BoardValidator::FindFaults(*board).size(), errors.size());
}

// GoogleTest builds the test names from this, so row names must be unique and free of spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, SpoiltBoardTest, ::testing::ValuesIn(kSpoiltBoards),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace board_tests
