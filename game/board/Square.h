#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/GameConfig.h"

namespace game {

class Square;
class TokenSlotHandler;

// The kind records of a square. Every square carries all of them, authored with the board; only
// the one named for the square's kind is read.

struct JailSquare {
    engine::Ref<Square> startSquare;  // where a token goes when it leaves this base square
};

struct NormalSquare {
    engine::Ref<Square> nextSquare;
};

struct SafeSquare : NormalSquare {
    struct SafeSlot {
        TokenColors color = TokenColors::RED;
        engine::Ref<engine::GameObject> slotElement;  // tokens of `color` resting here join it
    };
    std::vector<SafeSlot> slots;
};

struct StartSquare : SafeSquare {
    TokenColors color = TokenColors::RED;
};

struct TurnSquare : NormalSquare {
    TokenColors color = TokenColors::RED;
    engine::Ref<Square> turningSquare;  // the first square of `color`'s home column
};

struct HomeColumnSquare : NormalSquare {
    TokenColors color = TokenColors::RED;
};

struct HomeTriangle {
    TokenColors color = TokenColors::RED;
};

// One cell of the board: its kind and the records the rules read. It holds no behaviour; the
// board is read-only while a match runs.
class Square : public engine::Component {
  public:
    SquareTypes squareType = SquareTypes::NORMAL;
    JailSquare jailSquare;
    StartSquare startSquare;
    NormalSquare normalSquare;
    SafeSquare safeSquare;
    TurnSquare turnSquare;
    HomeColumnSquare homeColumnSquare;
    HomeTriangle homeTriangle;

    // The first token slot handler among the square's active descendants. Once found it is kept
    // while it stays active below the square: the board does not change while a match runs.
    TokenSlotHandler* TokenSlot();

  private:
    engine::Ref<TokenSlotHandler> tokenSlot_;
};

// The tag every base square of `color` carries.
inline const std::string& JailTagOf(TokenColors color) {
    switch (color) {
        case TokenColors::RED:
            return GameConfig::RedJailTag;
        case TokenColors::GREEN:
            return GameConfig::GreenJailTag;
        case TokenColors::BLUE:
            return GameConfig::BlueJailTag;
        case TokenColors::YELLOW:
            return GameConfig::YellowJailTag;
    }
    return GameConfig::RedJailTag;
}

}  // namespace game
