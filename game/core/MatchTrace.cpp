/*
 * Turns bus events and changes of token squares into TraceEvent values for the sink. When a move
 * starts, the square of each token is noted. The mover is found by comparing those squares with
 * the present ones at the next bonus or turn-over, and captures are found at the turn-over. Flags
 * carry the state between events: a move under way, a move already reported, the final screen
 * already reported. Events must arrive here before the turn controller passes the turn on, since
 * ColourOnTurn decides whose move it was.
 */
#include "game/core/MatchTrace.h"

#include "engine/core/World.h"
#include "game/board/Square.h"
#include "game/board/TokenController.h"
#include "game/core/EventManager.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/presentation/FinalAnimation.h"

namespace game {

namespace {
std::string NameOf(const Square* square) {
    return square ? square->name() : std::string();
}
}  // namespace

void MatchTrace::Awake() {
    controller_ = engine::FindObjectOfType<SinglePlayerOfflineController>(true);
    finalScreen_ = engine::FindObjectOfType<FinalAnimation>(true);
    if (controller_) {
        controller_->TurnUpdated.AddListener(this, &MatchTrace::TurnUpdated);
    }
    EventManager* bus = EventManager::Instance();
    if (bus == nullptr) {
        return;
    }
    bus->StartListening(EventTypes::DICE_ROLLED_COMPLETE, this, &MatchTrace::DiceRolled);
    bus->StartListening(EventTypes::TOKEN_STARTS_MOVING, this, &MatchTrace::TokenStartsMoving);
    bus->StartListening(EventTypes::TURN_BONUS, this, &MatchTrace::TurnBonus);
    bus->StartListening(EventTypes::TURN_OVER, this, &MatchTrace::TurnOver);
    bus->StartListening(EventTypes::GAME_END, this, &MatchTrace::GameEnd);
}

void MatchTrace::Start() {
    // A resumed match receives its turn order in another component's Awake, so it is read here
    // rather than in this Awake.
    TraceEvent order{.kind = TraceEvent::Kind::Order};
    if (controller_) {
        order.colours.assign(controller_->TURN_TABLE.begin(), controller_->TURN_TABLE.end());
    }
    Emit(order);
}

void MatchTrace::OnDestroy() {
    if (controller_) {
        controller_->TurnUpdated.RemoveListener(this, &MatchTrace::TurnUpdated);
    }
    if (EventManager* bus = EventManager::Instance()) {
        bus->StopListening(EventTypes::DICE_ROLLED_COMPLETE, this, &MatchTrace::DiceRolled);
        bus->StopListening(EventTypes::TOKEN_STARTS_MOVING, this, &MatchTrace::TokenStartsMoving);
        bus->StopListening(EventTypes::TURN_BONUS, this, &MatchTrace::TurnBonus);
        bus->StopListening(EventTypes::TURN_OVER, this, &MatchTrace::TurnOver);
        bus->StopListening(EventTypes::GAME_END, this, &MatchTrace::GameEnd);
    }
}

void MatchTrace::DiceRolled(const std::any& diceVal) {
    // The pointer form of any_cast gives null for another payload type instead of throwing; such a
    // throw of the die is reported as 0.
    const int32_t* value = std::any_cast<int32_t>(&diceVal);
    Emit({.kind = TraceEvent::Kind::Throw, .colour = ColourOnTurn(), .number = value ? *value : 0});
}

void MatchTrace::TokenStartsMoving() {
    // The places must exist before their squares are noted, because a rebuilt list starts with
    // null squares.
    FollowTheTokens();
    // Most tokens stand where they stood at the last move: their handles are left as they are.
    for (TokenPlace& place : places_) {
        TokenController* token = place.token.get();
        Square* now = token != nullptr ? token->CurrentSquare() : nullptr;
        if (place.square.get() != now) {
            place.square = now;
        }
    }
    moveUnderWay_ = true;
    moveReported_ = false;
}

void MatchTrace::TurnBonus() {
    // The move stays under way after a bonus, so the turn-over that follows can still report its
    // captures, but not the move a second time.
    ReportMove();
    Emit({.kind = TraceEvent::Kind::Bonus, .colour = ColourOnTurn()});
}

void MatchTrace::TurnOver() {
    // The move goes first: ReportCaptures ends the move under way, after which ReportMove would
    // return without an event.
    ReportMove();
    ReportCaptures();
    ReportFinalScreen();
}

void MatchTrace::GameEnd(const std::any& ranks) {
    TraceEvent end{.kind = TraceEvent::Kind::End};
    // Only the colours are kept, in ranking order; a payload of another type gives an End event
    // with no colours.
    if (const auto* table = std::any_cast<RankTable>(&ranks)) {
        for (const auto& [color, name] : *table) {
            end.colours.push_back(color);
        }
    }
    Emit(end);
}

void MatchTrace::TurnUpdated(TokenColors color) {
    Emit({.kind = TraceEvent::Kind::Turn, .colour = color});
}

void MatchTrace::Emit(const TraceEvent& event) const {
    if (sink) {
        sink(event);
    }
}

TokenColors MatchTrace::ColourOnTurn() const {
    // RED is the fallback while there is no controller or no seat on turn.
    return controller_ && controller_->TurnOf ? controller_->TurnOf->colorPlayer : TokenColors::RED;
}

size_t MatchTrace::TokenCount() const {
    size_t count = 0;
    for (const auto& seat : controller_->players) {
        count += seat ? seat->tokens.size() : 0;
    }
    return count;
}

void MatchTrace::FollowTheTokens() {
    if (!controller_) {
        places_.clear();
        return;
    }
    // Only the counts are compared: four seats with four tokens need sixteen places, and while
    // there are sixteen the list and its handles are reused.
    if (places_.size() == TokenCount()) {
        return;
    }
    places_.clear();
    for (const auto& seat : controller_->players) {
        for (size_t i = 0; seat && i < seat->tokens.size(); ++i) {
            places_.push_back({seat->tokens[i], seat->colorPlayer, static_cast<int>(i), nullptr});
        }
    }
}

// The mover is the token of the seat on turn that no longer stands where it stood when the move
// started; by the first event after its start its move has ended.
void MatchTrace::ReportMove() {
    if (!moveUnderWay_ || moveReported_) {
        return;
    }
    // Set before the search, so a move is looked for once even when no token turns out to have
    // left its square.
    moveReported_ = true;
    TokenColors seatOnTurn = ColourOnTurn();
    for (const TokenPlace& place : places_) {
        if (place.seat != seatOnTurn) {
            continue;
        }
        TokenController* token = place.token.get();
        Square* before = place.square.get();
        if (token != nullptr && token->CurrentSquare() != before) {
            Emit({.kind = TraceEvent::Kind::Move,
                  .colour = place.seat,
                  .number = place.index,
                  .from = NameOf(before),
                  .to = NameOf(token->CurrentSquare())});
            return;
        }
    }
}

// Tokens of other seats that stood off their base when the move started and are back on it now.
void MatchTrace::ReportCaptures() {
    if (!moveUnderWay_) {
        return;
    }
    TokenColors seatOnTurn = ColourOnTurn();
    for (const TokenPlace& place : places_) {
        if (place.seat == seatOnTurn) {
            continue;
        }
        Square* before = place.square.get();
        TokenController* token = place.token.get();
        // A token that already stood in jail at the start cannot have been captured by this move.
        if (token == nullptr || before == nullptr || before->squareType == SquareTypes::JAIL) {
            continue;
        }
        Square* now = token->CurrentSquare();
        if (now != nullptr && now->squareType == SquareTypes::JAIL) {
            // The event's colour is the capturing seat, while victim and number name the token
            // sent back. The loop goes on, so several captures can be reported.
            Emit({.kind = TraceEvent::Kind::Capture,
                  .colour = seatOnTurn,
                  .victim = place.seat,
                  .number = place.index,
                  .from = NameOf(before)});
        }
    }
    moveUnderWay_ = false;
}

void MatchTrace::ReportFinalScreen() {
    // Emitted at most once, at the first turn-over that finds the final screen shown.
    if (finalReported_ || !finalScreen_ || !finalScreen_->IsFinalCanvasShowed) {
        return;
    }
    finalReported_ = true;
    Emit({.kind = TraceEvent::Kind::Final, .colour = ColourOnTurn()});
}

}  // namespace game
