#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/GameConfig.h"
#include "game/core/TraceEvent.h"

namespace game {

class FinalAnimation;
class SinglePlayerOfflineController;
class Square;
class TokenController;

// Watches a match and reports what happens in it as plain events: "order" (the turn order),
// "throw" (a die value reaching the turn controller), "move" (a token's move, from the square it
// leaves to the square it ends on), "capture" (a token sent back to base by that move), "bonus",
// "turn" (each turn decision), "final" (the winner, when the final screen opens) and "end" (the
// ranking). It reads the bus, the turn controller and the tokens and changes
// nothing. Add it to the game scene once the scene is built, so that it hears every event before
// the turn controller does.
class MatchTrace : public engine::Component {
  public:
    using Sink = std::function<void(const TraceEvent& event)>;

    Sink sink;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void DiceRolled(const std::any& diceVal);
    void TokenStartsMoving();
    void TurnBonus();
    void TurnOver();
    void GameEnd(const std::any& ranks);
    void TurnUpdated(TokenColors color);

  private:
    struct TokenPlace {
        engine::Ref<TokenController> token;
        TokenColors seat = TokenColors::RED;
        int index = 0;
        // Where the token stood when the move under way started.
        engine::Ref<Square> square;
    };

    void Emit(const TraceEvent& event) const;
    TokenColors ColourOnTurn() const;
    // One place per token of the match, made again only when the seats' tokens change.
    void FollowTheTokens();
    size_t TokenCount() const;
    // The move under way is reported once it has left its square.
    void ReportMove();
    void ReportCaptures();
    void ReportFinalScreen();

    engine::Ref<SinglePlayerOfflineController> controller_;
    engine::Ref<FinalAnimation> finalScreen_;
    std::vector<TokenPlace> places_;
    // From the start of a move to the turn-over that follows it.
    bool moveUnderWay_ = false;
    bool moveReported_ = false;
    bool finalReported_ = false;
};

}  // namespace game
