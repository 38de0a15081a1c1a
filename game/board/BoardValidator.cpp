/*
 * Inspects a board in three passes and collects what is wrong as text, without changing or
 * stopping anything. First each square's own links and slots are checked by kind, then the shared
 * track is followed as one cycle, and last each colour's start, bases, turn and path home. The
 * passes lean on each other: a later walk that meets a missing link just stops, because the square
 * pass has already reported it. Successors and slots are looked up through TokenController, so the
 * check follows the same rules as the moving tokens.
 */
#include "game/board/BoardValidator.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "game/board/SafeSlotHandler.h"
#include "game/board/Square.h"
#include "game/board/TokenController.h"
#include "game/board/TokenSlotHandler.h"

namespace game {

namespace {

using Fault = BoardValidator::Fault;
using Faults = std::vector<Fault>;

constexpr TokenColors kColors[] = {TokenColors::RED, TokenColors::GREEN, TokenColors::YELLOW,
                                   TokenColors::BLUE};
// Squares from a colour's turn square to its home, the home included.
constexpr int kMinimumHomeStretch = 6;

// Needs a non-null square; callers test a link before quoting its target.
std::string Quoted(const Square* square) {
    return "\"" + square->name() + "\"";
}
std::string Colour(TokenColors color) {
    return ToString(color);
}

bool IsTrack(SquareTypes type) {
    return type == SquareTypes::START || type == SquareTypes::SAFE || type == SquareTypes::NORMAL ||
           type == SquareTypes::TURN;
}

// The next square along the shared track. Off turn squares every colour but the turning one
// takes it; elsewhere the successor does not depend on the colour.
Square* TrackNext(const Square& square) {
    // A turn square's onward link is read directly, since asking for RED would lead into the home
    // column on red's own turn square.
    return square.squareType == SquareTypes::TURN
               ? square.turnSquare.nextSquare.get()
               : TokenController::NextSquareFor(square, TokenColors::RED);
}

std::vector<Square*> Where(const std::vector<Square*>& squares, auto&& predicate) {
    std::vector<Square*> found;
    std::copy_if(squares.begin(), squares.end(), std::back_inserter(found), predicate);
    return found;
}

// A token leaves its base by this one link, so it has to end on a start square.
void CheckBaseSquare(const Square& square, Faults& faults) {
    const Square* start = square.jailSquare.startSquare.get();
    if (start == nullptr) {
        faults.push_back({Quoted(&square), "is a base square that leads to no start square"});
    } else if (start->squareType != SquareTypes::START) {
        faults.push_back({Quoted(&square), "is a base square that leads to " + Quoted(start) +
                                               ", which is not a start square"});
    }
}

void CheckTrackSquare(const Square& square, Faults& faults) {
    const Square* next = TrackNext(square);
    if (next == nullptr) {
        faults.push_back({Quoted(&square), "has no next square"});
    } else if (!IsTrack(next->squareType)) {
        faults.push_back({Quoted(&square), "leads off the track to " + Quoted(next)});
    }
    // A turn square has two ways out and both are checked, so one square can give a fault for
    // each.
    if (square.squareType != SquareTypes::TURN) {
        return;
    }
    const Square* turning = square.turnSquare.turningSquare.get();
    if (turning == nullptr) {
        faults.push_back({Quoted(&square), "is a turn square without a home column to turn into"});
    } else if (turning->squareType != SquareTypes::HOME_COLUMN) {
        faults.push_back({Quoted(&square),
                          "turns into " + Quoted(turning) + ", which is not a home-column square"});
    }
}

void CheckHomeColumnSquare(const Square& square, Faults& faults) {
    const Square* next = square.homeColumnSquare.nextSquare.get();
    if (next == nullptr) {
        faults.push_back({Quoted(&square), "has no next square"});
    } else if (next->squareType != SquareTypes::HOME_COLUMN &&
               next->squareType != SquareTypes::HOME) {
        faults.push_back({Quoted(&square), "leads out of its home column to " + Quoted(next)});
    }
}

void CheckSafeSlots(Square& square, Faults& faults) {
    auto* handler = square.GetComponent<SafeSquareHandler>();
    if (handler == nullptr) {
        faults.push_back({Quoted(&square), "has no safe-square handler"});
    } else if (!handler->tokenDialog) {
        faults.push_back({Quoted(&square), "has a safe-square handler without a panel"});
    }
    for (TokenColors color : kColors) {
        // The same lookup a resting token uses, so only the first slot of a colour is examined;
        // the tests then run from missing slot to wrong link and stop at the first that fails.
        engine::GameObject* slot = TokenController::RestingPlaceOf(square, color);
        std::string what = "has " + Colour(color) + "'s slot ";
        if (slot == nullptr) {
            faults.push_back({Quoted(&square), "has no slot for " + Colour(color)});
        } else if (slot == &square.gameObject() || !slot->IsChildOf(&square.gameObject())) {
            // The square's own object is refused as well as one elsewhere: a slot has to be a
            // separate object below its square.
            faults.push_back({Quoted(&square), what + "\"" + slot->name() + "\" outside itself"});
        } else if (auto* slotHandler = slot->GetComponent<SafeSlotHandler>();
                   slotHandler == nullptr) {
            faults.push_back(
                {Quoted(&square), what + "\"" + slot->name() + "\" without a handler"});
        } else if (slotHandler->safeSquareHandler.get() != handler) {
            // A slot tells the handler it points to when its tokens change; with another square's
            // handler there, this square's panel and slot spacing would not follow.
            faults.push_back({Quoted(&square), what + "\"" + slot->name() +
                                                   "\" reporting to another square's panel"});
        }
    }
}

void CheckSquare(Square& square, Faults& faults) {
    switch (square.squareType) {
        case SquareTypes::JAIL:
            CheckBaseSquare(square, faults);
            // Base squares need no token slot handler: a token rests on the square's own object.
            return;
        case SquareTypes::START:
        case SquareTypes::SAFE:
            CheckTrackSquare(square, faults);
            CheckSafeSlots(square, faults);
            // Here tokens rest in the colour slots checked above, so the slot handler test below
            // is skipped.
            return;
        case SquareTypes::NORMAL:
        case SquareTypes::TURN:
            CheckTrackSquare(square, faults);
            break;
        case SquareTypes::HOME_COLUMN:
            CheckHomeColumnSquare(square, faults);
            break;
        case SquareTypes::HOME:
            break;
    }
    if (square.gameObject().GetComponentInChildren<TokenSlotHandler>(true) == nullptr) {
        faults.push_back({Quoted(&square), "has no token slot handler"});
    }
}

// The track squares must form one closed cycle. Missing links are reported square by square.
void CheckTrackCycle(const std::vector<Square*>& squares, Faults& faults) {
    auto track = Where(squares, [](Square* square) { return IsTrack(square->squareType); });
    if (track.empty()) {
        faults.push_back({"The board", "has no track"});
        return;
    }
    // The walk begins at the first track square found, so if the track falls into separate loops,
    // the loop holding that square counts as the cycle and the rest are reported.
    std::set<const Square*> visited{track.front()};
    for (Square* square = TrackNext(*track.front()); square != track.front();
         square = TrackNext(*square)) {
        if (square == nullptr || !IsTrack(square->squareType)) {
            // Already reported for the square that leads here.
            return;
        }
        if (!visited.insert(square).second) {
            // Reached when the walk comes back to a square other than the first, as in A to B to C
            // to B; without this stop it would circle for ever.
            faults.push_back({Quoted(square), "is entered twice along the track"});
            return;
        }
    }
    for (Square* square : track) {
        if (visited.count(square) == 0) {
            faults.push_back({Quoted(square), "is not on the track's cycle"});
        }
    }
}

void CheckBases(TokenColors color, const std::vector<Square*>& squares, const Square& start,
                Faults& faults) {
    const std::string& tag = JailTagOf(color);
    // Bases are found by tag rather than by kind, so a wrongly tagged square of another kind is
    // caught too.
    auto bases =
        Where(squares, [&](Square* square) { return square->gameObject().CompareTag(tag); });
    // A wrong count does not end the check; the squares that do carry the tag are still examined.
    if (bases.size() != static_cast<size_t>(GameConfig::TOKEN_COUNT_PER_PLAYER)) {
        faults.push_back({Colour(color), "has " + std::to_string(bases.size()) +
                                             " squares tagged " + tag + "; it needs " +
                                             std::to_string(GameConfig::TOKEN_COUNT_PER_PLAYER)});
    }
    for (Square* base : bases) {
        if (base->squareType != SquareTypes::JAIL) {
            faults.push_back({Quoted(base), "is tagged " + tag + " but is not a base square"});
        } else if (base->jailSquare.startSquare.get() != &start) {
            faults.push_back({Quoted(base), "is tagged " + tag + " but does not lead to " +
                                                Colour(color) + "'s start square " +
                                                Quoted(&start)});
        }
    }
}

// Walks the colour's path from its start square and checks where, and how far after its turn
// square, it ends.
void CheckPath(TokenColors color, const std::vector<Square*>& squares, Square& start,
               Faults& faults) {
    Square* square = &start;
    size_t steps = 0;
    // Stays 0 if the path meets no turn square of this colour, and the distance is then counted
    // from the start square.
    size_t turnStep = 0;
    // A path without a loop takes fewer steps than there are squares, so going past squares.size()
    // steps proves that it circles and ends the walk.
    while (square->squareType != SquareTypes::HOME && steps <= squares.size()) {
        if (square->squareType == SquareTypes::TURN && square->turnSquare.color == color) {
            turnStep = steps;
        }
        square = TokenController::NextSquareFor(*square, color);
        if (square == nullptr) {
            return;  // a missing link, reported with its square
        }
        ++steps;
    }
    if (square->squareType != SquareTypes::HOME) {
        faults.push_back({Quoted(&start), "starts " + Colour(color) +
                                              "'s path, which never reaches a home square"});
    } else if (square->homeTriangle.color != color) {
        faults.push_back({Quoted(square), "ends " + Colour(color) + "'s path but is the home of " +
                                              Colour(square->homeTriangle.color)});
    } else if (steps - turnStep < static_cast<size_t>(kMinimumHomeStretch)) {
        // With the turn at step 50, a home at step 56 gives 6 and passes, while one at step 55
        // gives 5: a token on the turn square that throws 6 finds only five squares ahead.
        faults.push_back({Quoted(square), "is only " + std::to_string(steps - turnStep) +
                                              " steps after " + Colour(color) +
                                              "'s turn square; a throw of 6 would run past it"});
    }
}

void CheckColour(TokenColors color, const std::vector<Square*>& squares, Faults& faults) {
    auto starts = Where(squares, [color](Square* square) {
        return square->squareType == SquareTypes::START && square->startSquare.color == color;
    });
    auto turns = Where(squares, [color](Square* square) {
        return square->squareType == SquareTypes::TURN && square->turnSquare.color == color;
    });
    if (starts.size() != 1) {
        faults.push_back({Colour(color), "has " + std::to_string(starts.size()) +
                                             " start squares; it needs exactly one"});
    }
    if (turns.size() != 1) {
        faults.push_back({Colour(color), "has " + std::to_string(turns.size()) +
                                             " turn squares; it needs exactly one"});
    }
    // Bases and path are measured against one start square, so with none or several they are
    // skipped; a wrong number of turn squares does not hold them back.
    if (starts.size() == 1) {
        CheckBases(color, squares, *starts.front(), faults);
        CheckPath(color, squares, *starts.front(), faults);
    }
}

}  // namespace

std::vector<Fault> BoardValidator::FindFaults(engine::GameObject& board) {
    std::vector<Square*> squares = board.GetComponentsInChildren<Square>(true);
    Faults faults;
    for (Square* square : squares) {
        CheckSquare(*square, faults);
    }
    CheckTrackCycle(squares, faults);
    for (TokenColors color : kColors) {
        CheckColour(color, squares, faults);
    }
    return faults;
}

void BoardValidator::Awake() {
    for (const Fault& fault : FindFaults(gameObject())) {
        engine::LogError(fault.Text(), this);
    }
}

}  // namespace game
