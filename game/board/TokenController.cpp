#include "game/board/TokenController.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/board/TokenSlotHandler.h"
#include "game/core/EventManager.h"

namespace game {

namespace {
constexpr engine::Vec2 kPulsePunch{0.3f, 0.3f};
constexpr float kPulseSeconds = 0.5f;
constexpr int kPulseVibrato = 2;
constexpr float kPulseElasticity = 1.0f;
constexpr int kPulseLoops = 1000;

std::string NameOf(const Square* square) {
    return square != nullptr ? square->name() : "none";
}
}  // namespace

Square* TokenController::CurrentSquare() const {
    return lastMovedSquares.empty() ? nullptr : lastMovedSquares.back().get();
}

void TokenController::SetColor(TokenColors newColor) {
    color = newColor;
    for (const Token& token : tokenSpriteSet) {
        if (token.tokenColor == newColor) {
            if (icon) {
                icon->sprite = token.tokenSprite;
            }
            return;
        }
    }
    engine::LogWarning(std::string("No token picture for ") + ToString(newColor), this);
}

void TokenController::Awake() {
    button = GetComponent<engine::Button>();
    engine::GameObject* parent = gameObject().parent();
    Square* baseSquare = parent != nullptr ? parent->GetComponent<Square>() : nullptr;
    if (baseSquare == nullptr) {
        // Without a base square the token has no place on the board and never moves.
        engine::LogError("Token '" + name() + "' is not created on a square", this);
    } else {
        AddLastMovedSquare(baseSquare);
    }
    if (button) {
        button->onClick.AddListener(this, &TokenController::OnButtonPressed);
    }
}

bool TokenController::IsValidToMove(int32_t val) {
    moveVal = val;
    bool valid = ValidateMove();
    ValidToMove(valid);
    return valid;
}

void TokenController::ValidToMove(bool flag) {
    CanMove = flag;
    if (!icon) {
        return;
    }
    // Back to rest first: a pulse started on top of a running one would take the punched scale
    // for the rest scale.
    engine::Tweens::Complete(icon->gameObject());
    if (flag) {
        engine::Tweens::PunchScale(icon->gameObject(), kPulsePunch, kPulseSeconds, kPulseVibrato,
                                   kPulseElasticity)
            .SetLoops(kPulseLoops);
    }
}

void TokenController::OnClicked() {
    if (!CanMove) {
        engine::Log("Invalid Piece or Not Turn : " + NameOf(CurrentSquare()), this);
        return;
    }
    if (EventManager* bus = EventManager::Instance()) {
        bus->TriggerEvent(EventTypes::TOKEN_STARTS_MOVING);
    }
}

void TokenController::OnButtonPressed() {
    if (!IsBotToken()) {
        OnClicked();
    }
}

Square* TokenController::GetNextSquare(Square* presentSquare) const {
    return presentSquare != nullptr ? NextSquareFor(*presentSquare, color) : nullptr;
}

Square* TokenController::NextSquareFor(const Square& square, TokenColors tokenColor) {
    switch (square.squareType) {
        case SquareTypes::JAIL:
            return square.jailSquare.startSquare.get();
        case SquareTypes::START:
            return square.startSquare.nextSquare.get();
        case SquareTypes::NORMAL:
            return square.normalSquare.nextSquare.get();
        case SquareTypes::SAFE:
            return square.safeSquare.nextSquare.get();
        case SquareTypes::TURN:
            return square.turnSquare.color == tokenColor ? square.turnSquare.turningSquare.get()
                                                         : square.turnSquare.nextSquare.get();
        case SquareTypes::HOME_COLUMN:
            return square.homeColumnSquare.nextSquare.get();
        case SquareTypes::HOME:
            return nullptr;
    }
    return nullptr;
}

bool TokenController::ValidateMove() const {
    Square* current = CurrentSquare();
    // A die shows 1 to 6; anything else moves nothing.
    if (current == nullptr || moveVal < 1 || moveVal > GameConfig::SPECIAL_VAL) {
        return false;
    }
    switch (current->squareType) {
        case SquareTypes::JAIL:
            return moveVal == GameConfig::SPECIAL_VAL;
        case SquareTypes::START:
        case SquareTypes::NORMAL:
        case SquareTypes::SAFE:
        case SquareTypes::TURN:
            return IsValidToMoveOnOtherSquares();
        case SquareTypes::HOME_COLUMN:
            return IsValidToMoveOnHomeColumn();
        case SquareTypes::HOME:
            return false;
    }
    return false;
}

bool TokenController::IsValidToMoveOnOtherSquares() const {
    std::vector<Square*> ahead = SquaresAhead();
    for (Square* square : ahead) {
        if (IsBlockedFor(*square)) {
            engine::Log(" # Square is Block # " + square->name(), this);
            return false;
        }
    }
    return static_cast<int32_t>(ahead.size()) == moveVal;
}

bool TokenController::IsValidToMoveOnHomeColumn() const {
    // The walk ends at the home square, so a throw that overshoots it comes up short.
    std::vector<Square*> ahead = SquaresAhead();
    if (!ahead.empty() && ahead.back()->squareType == SquareTypes::HOME) {
        engine::Log(" # HOME # ", this);
    }
    return static_cast<int32_t>(ahead.size()) == moveVal;
}

std::vector<Square*> TokenController::SquaresAhead() const {
    std::vector<Square*> ahead;
    Square* square = CurrentSquare();
    while (square != nullptr && static_cast<int32_t>(ahead.size()) < moveVal) {
        Square* next = GetNextSquare(square);
        if (next == nullptr && square->squareType != SquareTypes::HOME) {
            engine::LogError(
                "Square '" + square->name() + "' leads nowhere for a " + ToString(color) + " token",
                square);
        }
        square = next;
        if (square != nullptr) {
            ahead.push_back(square);
        }
    }
    return ahead;
}

bool TokenController::IsBlockedFor(Square& square) const {
    if (square.squareType != SquareTypes::NORMAL && square.squareType != SquareTypes::TURN) {
        return false;
    }
    auto* handler = square.gameObject().GetComponentInChildren<TokenSlotHandler>();
    return handler != nullptr && handler->IsSquareBlock(color);
}

void TokenController::AddLastMovedSquare(Square* currentSquare) {
    lastMovedSquares.emplace_back(currentSquare);
}

engine::GameObject* TokenController::RestingPlaceOf(Square& square, TokenColors tokenColor) {
    switch (square.squareType) {
        case SquareTypes::JAIL:
            return &square.gameObject();
        case SquareTypes::START:
        case SquareTypes::SAFE:
            for (const SafeSquare::SafeSlot& slot : square.safeSquare.slots) {
                if (slot.color == tokenColor) {
                    return slot.slotElement.get();
                }
            }
            return nullptr;
        default: {
            auto* handler = square.gameObject().GetComponentInChildren<TokenSlotHandler>();
            return handler != nullptr ? &handler->gameObject() : nullptr;
        }
    }
}

std::vector<TokenController*> TokenController::TokensBelow(engine::GameObject& place) {
    return place.GetComponentsInChildren<TokenController>(true);
}

}  // namespace game
