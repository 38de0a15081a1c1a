#pragma once

#include <cstdint>
#include <vector>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/board/Square.h"
#include "game/core/GameConfig.h"

namespace game {

// The picture of one colour's tokens.
struct Token {
    TokenColors tokenColor = TokenColors::RED;
    engine::Sprite tokenSprite;
};

// One token. It decides whether a throw lets it move, pulses while it is a legal choice, and
// announces its move when pressed. It is created under its base square and keeps that square at
// the bottom of its square history for the whole match. The stepping along the board, capture
// and the return to base are not in this class yet: an accepted press starts no move so far.
class TokenController : public engine::Component {
  public:
    TokenColors color = TokenColors::RED;
    engine::Ref<engine::Image> icon;
    std::vector<Token> tokenSpriteSet;
    bool CanMove = false;
    engine::Ref<engine::Button> button;
    int32_t moveVal = 0;
    // Used as a stack: front is the base square, back the current square.
    std::vector<engine::Ref<Square>> lastMovedSquares;

    Square* CurrentSquare() const;
    TokenColors Color() const { return color; }
    // Stores the colour and shows that colour's picture in the icon.
    void SetColor(TokenColors newColor);
    bool IsBotToken() const { return isBotToken_; }
    void SetIsBotToken(bool isBot) { isBotToken_ = isBot; }

    void Awake() override;

    // Stores the throw, decides whether it is legal and marks the token accordingly.
    bool IsValidToMove(int32_t val);
    // Marks the token as a legal choice (pulsing) or not (at rest scale).
    void ValidToMove(bool flag);
    void OnClicked();
    // The square after `presentSquare` for this token's colour; none after a home square.
    Square* GetNextSquare(Square* presentSquare) const;
    bool ValidateMove() const;
    bool IsValidToMoveOnOtherSquares() const;
    bool IsValidToMoveOnHomeColumn() const;
    void AddLastMovedSquare(Square* currentSquare);

    // The successor rule of the board: where a token of `tokenColor` goes from `square`.
    static Square* NextSquareFor(const Square& square, TokenColors tokenColor);
    // The object a token of `tokenColor` comes to rest under on `square`: the base square itself,
    // the colour's slot of a safe or start square, or the token slot handler of any other square.
    // None when the board provides no such place.
    static engine::GameObject* RestingPlaceOf(Square& square, TokenColors tokenColor);
    // Every token below `place`, inactive ones included.
    static std::vector<TokenController*> TokensBelow(engine::GameObject& place);

  private:
    // The squares `moveVal` steps ahead, fewer when the path ends first.
    std::vector<Square*> SquaresAhead() const;
    bool IsBlockedFor(Square& square) const;
    void OnButtonPressed();

    bool isBotToken_ = false;
};

}  // namespace game
