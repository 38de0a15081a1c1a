#include "game/core/SmartBotChoice.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/board/Square.h"
#include "game/board/TokenController.h"

namespace game {

namespace {
// Best first; a candidate takes the first that applies.
enum class Priority { Capture, ReachHome, Escape, LeaveBase, SafeAdvance, Any };

// Only ordinary and turn squares see captures; the other kinds protect or belong to one colour.
bool CanSeeACapture(const Square& square) {
    return square.squareType == SquareTypes::NORMAL || square.squareType == SquareTypes::TURN;
}

bool HoldsAnOpponentOf(Square& square, TokenColors color) {
    auto tokens = TokenController::TokensBelow(square.gameObject());
    return std::any_of(tokens.begin(), tokens.end(),
                       [color](const TokenController* token) { return token->Color() != color; });
}

bool CanLandOn(const TokenController& opponent, const Square& target) {
    const Square* square = opponent.CurrentSquare();
    if (square == nullptr || !CanSeeACapture(*square)) {
        // From its base a token reaches only its safe start square; from its home column only
        // its own squares.
        return false;
    }
    for (int step = 0; step < GameConfig::SPECIAL_VAL && square != nullptr; ++step) {
        square = TokenController::NextSquareFor(*square, opponent.Color());
        if (square == &target) {
            return true;
        }
    }
    return false;
}

struct Judged {
    TokenController* token = nullptr;
    Priority priority = Priority::Any;
    int stepsToHome = 0;
};

Judged Judge(TokenController& token) {
    Judged judged{&token, Priority::Any, 0};
    Square* from = token.CurrentSquare();
    Square* to = token.LandingSquare();
    if (from == nullptr || to == nullptr) {
        return judged;
    }
    judged.stepsToHome = SmartBotChoice::StepsToHome(*from, token);
    const bool endsInReach = SmartBotChoice::IsWithinReach(*to, token);
    if (CanSeeACapture(*to) && HoldsAnOpponentOf(*to, token.Color())) {
        judged.priority = Priority::Capture;
    } else if (to->squareType == SquareTypes::HOME) {
        judged.priority = Priority::ReachHome;
    } else if (!endsInReach && SmartBotChoice::IsWithinReach(*from, token)) {
        judged.priority = Priority::Escape;
    } else if (from->squareType == SquareTypes::JAIL) {
        judged.priority = Priority::LeaveBase;
    } else if (!endsInReach) {
        judged.priority = Priority::SafeAdvance;
    }
    return judged;
}

// Whether `a` is preferred to `b`; neither is preferred when they tie.
bool Prefers(const Judged& a, const Judged& b) {
    if (a.priority != b.priority) {
        return a.priority < b.priority;
    }
    return a.priority == Priority::SafeAdvance && a.stepsToHome < b.stepsToHome;
}
}  // namespace

TokenController* SmartBotChoice::Choose(const std::vector<TokenController*>& candidates) {
    std::vector<Judged> best;
    for (TokenController* candidate : candidates) {
        Judged judged = Judge(*candidate);
        if (best.empty() || Prefers(judged, best.front())) {
            best.assign(1, judged);
        } else if (!Prefers(best.front(), judged)) {
            best.push_back(judged);
        }
    }
    if (best.size() == 1) {
        return best.front().token;
    }
    return best[engine::Random::Range(0, static_cast<int>(best.size()))].token;
}

bool SmartBotChoice::IsWithinReach(const Square& square, const TokenController& mover) {
    if (!CanSeeACapture(square)) {
        return false;
    }
    int ownBesidesMover = 0;
    std::vector<const TokenController*> opponents;
    for (const TokenController* token :
         engine::World::Instance().FindObjectsOfType<TokenController>()) {
        if (token == &mover) {
            continue;
        }
        if (token->Color() != mover.Color()) {
            opponents.push_back(token);
        } else if (token->CurrentSquare() == &square) {
            ++ownBesidesMover;
        }
    }
    // Two of one colour on such a square form a blockade no opponent may land on.
    if (ownBesidesMover > 0) {
        return false;
    }
    return std::any_of(opponents.begin(), opponents.end(),
                       [&square](const TokenController* o) { return CanLandOn(*o, square); });
}

int SmartBotChoice::StepsToHome(const Square& square, const TokenController& token) {
    // Longer than any path of the board; bounds the walk on a board authored with a loop.
    constexpr int kLongestPath = 256;
    int steps = 0;
    for (const Square* at = &square;
         at != nullptr && at->squareType != SquareTypes::HOME && steps < kLongestPath;
         at = TokenController::NextSquareFor(*at, token.Color())) {
        ++steps;
    }
    return steps;
}

}  // namespace game
