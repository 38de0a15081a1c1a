/*
 * Lays out a board from constant tables and answers which square names belong to it.
 * BuildClassicBoard first creates and links the whole track as a ring, then attaches each seat's
 * home column, home and bases, because those need the turn and start squares to exist already. The
 * seat table decides the kind of each track square and where the branches leave the ring. The same
 * name functions serve both the building and the lookup by name, so the two stay in step.
 */
#include "content/board/ClassicBoard.h"

#include <array>
#include <string>
#include <vector>

#include "content/board/BoardBuilder.h"
#include "engine/canvas/Image.h"
#include "game/board/BoardValidator.h"

namespace content {

namespace {
using game::Square;
using game::SquareTypes;
using game::TokenColors;

// ---- Layout of the classic board --------------------------------------------------------------
// This table must match the board picture, assets/pictures/board.svg: 1080 × 1080 units, 15 × 15
// cells of 72. Cells are (row, column) from the picture's top-left corner; points are picture
// units from that corner with y pointing down. ToBoard turns both into board positions.

constexpr float kBoardSize = 1080.0f;
// Modulus of the track arithmetic: TrackIndex wraps with it, so square 51 is followed by square 0.
constexpr int kTrackLength = 52;
constexpr int kSafeAfterStart = 8;
// Counted back from the start with wrap-around: RED's start 0 gives 50, GREEN's start 13 gives 11.
constexpr int kTurnBeforeStart = 2;
constexpr int kColumnLength = 5;
constexpr int kBasesPerColour = 4;

// Row comes first, so it is the second number that becomes x; a Point has x first.
struct Cell {
    int row;
    int col;
};
struct Point {
    float x;
    float y;
};

// The track, clockwise from RED's start square.
constexpr std::array<Cell, kTrackLength> kTrack = {{
    {6, 1},  {6, 2},  {6, 3},  {6, 4},  {6, 5},            // 0-4
    {5, 6},  {4, 6},  {3, 6},  {2, 6},  {1, 6},  {0, 6},   // 5-10
    {0, 7},                                                // 11
    {0, 8},  {1, 8},  {2, 8},  {3, 8},  {4, 8},  {5, 8},   // 12-17
    {6, 9},  {6, 10}, {6, 11}, {6, 12}, {6, 13}, {6, 14},  // 18-23
    {7, 14},                                               // 24
    {8, 14}, {8, 13}, {8, 12}, {8, 11}, {8, 10}, {8, 9},   // 25-30
    {9, 8},  {10, 8}, {11, 8}, {12, 8}, {13, 8}, {14, 8},  // 31-36
    {14, 7},                                               // 37
    {14, 6}, {13, 6}, {12, 6}, {11, 6}, {10, 6}, {9, 6},   // 38-43
    {8, 5},  {8, 4},  {8, 3},  {8, 2},  {8, 1},  {8, 0},   // 44-49
    {7, 0},                                                // 50
    {6, 0},                                                // 51
}};

struct Seat {
    TokenColors color;
    const char* prefix;  // of the square names: "RedColumn 1", "RedHome", "RedBase 0"
    // The safe and turn squares are reckoned from this index, so changing it moves all three, and
    // the column must still begin beside the turn square.
    int start;           // index of the start square on the track
    // Kept in walking order, since AddHomeStretch links neighbours by index: RED leaves the turn
    // square {7, 0} for {7, 1} and ends at {7, 5}, next to its home {7, 6}.
    std::array<Cell, kColumnLength> column;  // from the turn square towards home
    Cell home;
    std::array<Point, kBasesPerColour> bases;
};

// Clockwise, which is also the order of play.
constexpr std::array<Seat, 4> kSeats = {{
    {TokenColors::RED,
     "Red",
     0,
     {{{7, 1}, {7, 2}, {7, 3}, {7, 4}, {7, 5}}},
     {7, 6},
     {{{144, 144}, {288, 144}, {144, 288}, {288, 288}}}},
    {TokenColors::GREEN,
     "Green",
     13,
     {{{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}}},
     {6, 7},
     {{{792, 144}, {936, 144}, {792, 288}, {936, 288}}}},
    {TokenColors::YELLOW,
     "Yellow",
     26,
     {{{7, 13}, {7, 12}, {7, 11}, {7, 10}, {7, 9}}},
     {7, 8},
     {{{792, 792}, {936, 792}, {792, 936}, {936, 936}}}},
    {TokenColors::BLUE,
     "Blue",
     39,
     {{{13, 7}, {12, 7}, {11, 7}, {10, 7}, {9, 7}}},
     {8, 7},
     {{{144, 792}, {288, 792}, {144, 936}, {288, 936}}}},
}};
// ------------------------------------------------------------------------------------------------

// The square names, used in logs, traces and saved matches; they never change.
std::string TrackName(int index) {
    return "Track " + std::to_string(index);
}
// Column squares are numbered from 1, unlike track and base squares, so callers add one to a
// zero-based index.
std::string ColumnName(const Seat& seat, int number) {
    return std::string(seat.prefix) + "Column " + std::to_string(number);
}
std::string HomeName(const Seat& seat) {
    return std::string(seat.prefix) + "Home";
}
std::string BaseName(const Seat& seat, int index) {
    return std::string(seat.prefix) + "Base " + std::to_string(index);
}

// Moves the origin to the centre and flips y: picture point (144, 144) becomes (-396, 396).
engine::Vec2 ToBoard(Point point) {
    return {point.x - kBoardSize / 2.0f, kBoardSize / 2.0f - point.y};
}

// Aims at the middle of the cell: {6, 1} is picture point (108, 468), which becomes (-432, 72) on
// the board.
engine::Vec2 ToBoard(Cell cell) {
    constexpr float kCell = BoardBuilder::kCellSize;
    return ToBoard(Point{kCell * static_cast<float>(cell.col) + kCell / 2.0f,
                         kCell * static_cast<float>(cell.row) + kCell / 2.0f});
}

// Also accepts negative indices. The first remainder may be negative in C++, so a track length is
// added before the second: -2 stays -2, becomes 50, and remains 50.
int TrackIndex(int index) {
    return (index % kTrackLength + kTrackLength) % kTrackLength;
}

// The special indices do not collide, so the order of the tests decides nothing: starts are 0, 13,
// 26 and 39, safe squares 8, 21, 34 and 47, turn squares 50, 11, 24 and 37.
Square& AddTrackSquare(BoardBuilder& builder, int index) {
    std::string name = TrackName(index);
    for (const Seat& seat : kSeats) {
        if (index == seat.start) {
            return builder.AddSquare(name, SquareTypes::START, ToBoard(kTrack[index]), seat.color);
        }
        if (index == TrackIndex(seat.start + kSafeAfterStart)) {
            return builder.AddSquare(name, SquareTypes::SAFE, ToBoard(kTrack[index]));
        }
        if (index == TrackIndex(seat.start - kTurnBeforeStart)) {
            return builder.AddSquare(name, SquareTypes::TURN, ToBoard(kTrack[index]), seat.color);
        }
    }
    return builder.AddSquare(name, SquareTypes::NORMAL, ToBoard(kTrack[index]));
}

std::vector<Square*> AddTrack(BoardBuilder& builder) {
    std::vector<Square*> track;
    for (int index = 0; index < kTrackLength; ++index) {
        track.push_back(&AddTrackSquare(builder, index));
    }
    // Linking waits for a second pass because each link needs both squares; index 51 wraps to 0
    // and closes the ring.
    for (int index = 0; index < kTrackLength; ++index) {
        BoardBuilder::Link(*track[index], *track[TrackIndex(index + 1)]);
    }
    return track;
}

void AddHomeStretch(BoardBuilder& builder, const Seat& seat, Square& turn) {
    Square& home =
        builder.AddSquare(HomeName(seat), SquareTypes::HOME, ToBoard(seat.home), seat.color);
    Square* previous = nullptr;
    for (int i = 0; i < kColumnLength; ++i) {
        Square& square = builder.AddSquare(ColumnName(seat, i + 1), SquareTypes::HOME_COLUMN,
                                           ToBoard(seat.column[i]), seat.color);
        if (previous == nullptr) {
            // The turn square's ordinary link already leads other colours along the track, so the
            // branch goes into its own field; calling Link here would replace that track link.
            turn.turnSquare.turningSquare = &square;
        } else {
            BoardBuilder::Link(*previous, square);
        }
        previous = &square;
    }
    BoardBuilder::Link(*previous, home);
}

void AddBases(BoardBuilder& builder, const Seat& seat, Square& start) {
    for (int i = 0; i < kBasesPerColour; ++i) {
        builder.AddBase(BaseName(seat, i), seat.color, ToBoard(seat.bases[i]), start);
    }
}
}  // namespace

// Rebuilds each candidate name and compares it whole: "RedColumn 5" matches for RED but not for
// GREEN, and "RedColumn 0" matches for no colour.
bool ClassicBoardHasSquareFor(const std::string& name, TokenColors color) {
    for (int index = 0; index < kTrackLength; ++index) {
        if (name == TrackName(index)) {
            return true;
        }
    }
    for (const Seat& seat : kSeats) {
        if (seat.color != color) {
            continue;
        }
        for (int i = 0; i < kBasesPerColour; ++i) {
            if (name == BaseName(seat, i)) {
                return true;
            }
        }
        for (int i = 1; i <= kColumnLength; ++i) {
            if (name == ColumnName(seat, i)) {
                return true;
            }
        }
        return name == HomeName(seat);
    }
    // Reached only for a colour that has no seat in the table.
    return false;
}

engine::GameObject* BuildClassicBoard(engine::GameObject& parent) {
    auto* board = engine::GameObject::Create("Board", &parent);
    board->transform().SetSizeDelta({kBoardSize, kBoardSize});
    auto* picture = board->AddComponent<engine::Image>();
    picture->sprite = engine::Sprite::Load("board");
    picture->raycastTarget = false;
    // A local, so the squares wake when the function ends, after their links have been set.
    BoardBuilder builder(*board);
    std::vector<Square*> track = AddTrack(builder);
    for (const Seat& seat : kSeats) {
        AddHomeStretch(builder, seat, *track[TrackIndex(seat.start - kTurnBeforeStart)]);
        AddBases(builder, seat, *track[seat.start]);
    }
    // Last, so that it wakes when the whole board is in place.
    board->AddComponent<game::BoardValidator>();
    return board;
}

}  // namespace content
