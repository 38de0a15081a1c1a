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
    const int32_t* value = std::any_cast<int32_t>(&diceVal);
    Emit({.kind = TraceEvent::Kind::Throw, .colour = ColourOnTurn(), .number = value ? *value : 0});
}

void MatchTrace::TokenStartsMoving() {
    beforeMove_ = TokenPlaces();
    moveReported_ = false;
}

void MatchTrace::TurnBonus() {
    ReportMove();
    Emit({.kind = TraceEvent::Kind::Bonus, .colour = ColourOnTurn()});
}

void MatchTrace::TurnOver() {
    ReportMove();
    ReportCaptures();
    ReportFinalScreen();
}

void MatchTrace::GameEnd(const std::any& ranks) {
    TraceEvent end{.kind = TraceEvent::Kind::End};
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
    return controller_ && controller_->TurnOf ? controller_->TurnOf->colorPlayer : TokenColors::RED;
}

std::vector<MatchTrace::TokenPlace> MatchTrace::TokenPlaces() const {
    std::vector<TokenPlace> places;
    if (!controller_) {
        return places;
    }
    places.reserve(controller_->players.size() * GameConfig::TOKEN_COUNT_PER_PLAYER);
    for (const auto& seat : controller_->players) {
        for (size_t i = 0; seat && i < seat->tokens.size(); ++i) {
            const engine::Ref<TokenController>& token = seat->tokens[i];
            places.push_back({token, seat->colorPlayer, static_cast<int>(i),
                              token ? token->CurrentSquare() : nullptr});
        }
    }
    return places;
}

// The mover is the token of the seat on turn that no longer stands where it stood when the move
// started; by the first event after its start its move has ended.
void MatchTrace::ReportMove() {
    if (beforeMove_.empty() || moveReported_) {
        return;
    }
    moveReported_ = true;
    TokenColors seatOnTurn = ColourOnTurn();
    for (const TokenPlace& place : beforeMove_) {
        if (place.token && place.seat == seatOnTurn &&
            place.token->CurrentSquare() != place.square.get()) {
            Emit({.kind = TraceEvent::Kind::Move,
                  .colour = place.seat,
                  .number = place.index,
                  .from = NameOf(place.square.get()),
                  .to = NameOf(place.token->CurrentSquare())});
            return;
        }
    }
}

// Tokens of other seats that stood off their base when the move started and are back on it now.
void MatchTrace::ReportCaptures() {
    if (beforeMove_.empty()) {
        return;
    }
    TokenColors seatOnTurn = ColourOnTurn();
    for (const TokenPlace& place : beforeMove_) {
        if (!place.token || place.seat == seatOnTurn || !place.square ||
            place.square->squareType == SquareTypes::JAIL) {
            continue;
        }
        Square* now = place.token->CurrentSquare();
        if (now != nullptr && now->squareType == SquareTypes::JAIL) {
            Emit({.kind = TraceEvent::Kind::Capture,
                  .colour = seatOnTurn,
                  .victim = place.seat,
                  .number = place.index,
                  .from = NameOf(place.square.get())});
        }
    }
    beforeMove_.clear();
}

void MatchTrace::ReportFinalScreen() {
    if (finalReported_ || !finalScreen_ || !finalScreen_->IsFinalCanvasShowed) {
        return;
    }
    finalReported_ = true;
    Emit({.kind = TraceEvent::Kind::Final, .colour = ColourOnTurn()});
}

}  // namespace game
