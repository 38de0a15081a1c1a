#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Scheduler.h"
#include "engine/tween/Tween.h"
#include "game/board/Square.h"
#include "game/core/GameConfig.h"
#include "game/presentation/ValueAndPlaceholder.h"

namespace game {

class Comments;
class SinglePlayerOfflineController;

// The picture of one colour's tokens.
struct Token {
    TokenColors tokenColor = TokenColors::RED;
    engine::Sprite tokenSprite;
};

// One token. It decides whether a throw lets it move and pulses while it is a legal choice. When
// pressed it steps square by square, then narrates what the move brought, sends a lone opponent
// on its square back to base, settles into its square's resting place and ends the turn on the
// bus (a bonus first after a capture or on reaching home). It is created under its base square
// and keeps that square at the bottom of its square history for the whole match.
class TokenController : public engine::Component {
  public:
    TokenColors color = TokenColors::RED;
    engine::Ref<engine::Image> icon;
    std::vector<Token> tokenSpriteSet;
    // Interface units per second.
    float SpeedOfReturningToBaseWhenKnockedOut = 1200.0f;
    // Found when the token is created; a token without them narrates with empty names or not at
    // all.
    engine::Ref<game::SinglePlayerOfflineController> SinglePlayerOfflineController;
    engine::Ref<game::Comments> Comments;
    bool CanMove = false;
    engine::Ref<engine::Button> button;
    int32_t moveVal = 0;
    engine::CoroutineHandle movingForwardSequence;
    engine::CoroutineHandle goingBackToJailSequence;
    // Seconds of game time per square stepped.
    float movingForwardSec = 0.2f;
    // The opponents found where the last move ended.
    std::vector<engine::Ref<TokenController>> opponentTokens;
    // Used as a stack: front is the base square, back the current square.
    std::vector<engine::Ref<Square>> lastMovedSquares;
    // Set by the first capture and never cleared: from then on the scale is put back to rest
    // after every frame's updates.
    bool ShouldScaleBeSetToOne = false;

    Square* CurrentSquare() const;
    TokenColors Color() const { return color; }
    // Stores the colour and shows that colour's picture in the icon.
    void SetColor(TokenColors newColor);
    bool IsBotToken() const { return isBotToken_; }
    void SetIsBotToken(bool isBot) { isBotToken_ = isBot; }

    void Awake() override;
    void LateUpdate() override;

    // Stores the throw, decides whether it is legal and marks the token accordingly.
    bool IsValidToMove(int32_t val);
    // Marks the token as a legal choice (pulsing) or not (at rest scale).
    void ValidToMove(bool flag);
    // Starts the move when the token is a legal choice.
    void OnClicked();
    // The square after `presentSquare` for this token's colour; none after a home square.
    Square* GetNextSquare(Square* presentSquare) const;
    bool ValidateMove() const;
    // The square the pending throw (`moveVal`) takes the token to; none when its path runs out
    // first.
    Square* LandingSquare() const;
    bool IsValidToMoveOnOtherSquares() const;
    bool IsValidToMoveOnHomeColumn() const;
    void AddLastMovedSquare(Square* currentSquare);
    // Cuts the square history back to the base square and returns it.
    Square* ResetLastMoveSquares();

    // The move: `moveVal` squares (one out of the base), a step per `movingForwardSec`.
    engine::Routine MovingForward();
    // Starts the after-move evaluation now, or when play continues if the game is paused.
    void TokenMoved();
    // Narrates the outcome, captures, settles the token and ends the turn.
    engine::Routine SequenceAfterFinishingMovement();
    // Sends this token back to its base square.
    void Captured();
    engine::Routine GoingBackToJail();
    // Puts the token into the resting place of its current square.
    void SetTokenInTheSlot();
    // Puts the token at rest on `square` as if it had moved there, silently: a match carried on.
    // A base square puts it back on its own base square.
    void PlaceOn(Square& square);
    void TriggerTurnBonusEvent();
    void TriggerTurnOverEvent();

    // The successor rule of the board: where a token of `tokenColor` goes from `square`.
    static Square* NextSquareFor(const Square& square, TokenColors tokenColor);
    // The object a token of `tokenColor` comes to rest under on `square`: the base square itself,
    // the colour's slot of a safe or start square, or the token slot handler of any other square.
    // None when the board provides no such place.
    static engine::GameObject* RestingPlaceOf(Square& square, TokenColors tokenColor);
    // Every token below `place`, inactive ones included.
    static std::vector<TokenController*> TokensBelow(engine::GameObject& place);
    // Whether TokensBelow(place) holds any, found without gathering them.
    static bool AnyTokenBelow(engine::GameObject& place);

  private:
    enum class AfterNarration { ResumePlay, StayFrozen };

    // Squares a move of `moveVal` takes from `start`: one out of the base, else `moveVal`.
    int32_t StepsOfTheMoveFrom(const Square* start) const;
    // Visits the squares `moveVal` steps ahead in order, fewer when the path ends first; returns
    // how many there were.
    template <class Visit>
    int32_t WalkAhead(Visit&& visit) const;
    bool IsBlockedFor(Square& square) const;
    void OnButtonPressed();
    void StepOnto(Square& square);
    void PunchOnStep();
    void StartSequenceAfterFinishingMovement();
    // Logs and shows the comment, freezes play and waits `seconds` of real time. The pairs are
    // read before the wait, while the caller awaiting the narration still holds them.
    engine::Routine Narrate(std::string comment, CommentValues pairs, float seconds,
                            AfterNarration after);
    // Sorts the tokens on the current square into `opponentTokens`; returns how many are this
    // token's colour, itself included.
    int CollectTokensOnCurrentSquare();
    void CaptureOpponents();
    void ShowFinalScreen();
    void ShowComment(const std::string& comment, CommentValues pairs) const;
    // The values written in the call: no list is made for them.
    void ShowComment(const std::string& comment,
                     std::initializer_list<ValueAndPlaceholder> pairs) const {
        ShowComment(comment, CommentValues(pairs.begin(), pairs.size()));
    }
    std::string NameOfSeat(TokenColors seatColor) const;
    static void PlaySound(AllSoundClips clip);
    static bool IsSafe(const Square& square);

    bool isBotToken_ = false;
    engine::Tween pulse_;
    // The tweens of the step under way: the move onto the square and the punch it starts.
    engine::Tween stepMove_;
    engine::Tween stepPunch_;
    // True from the start of a move until its last step is done; a move stopped half way leaves
    // it set, which only keeps the scale held every frame.
    bool stepping_ = false;
};

}  // namespace game
