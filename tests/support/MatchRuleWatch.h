#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/core/GameConfig.h"

namespace game {
class NewDice;
class Player;
class SinglePlayerOfflineController;
}  // namespace game

namespace testing_support {

struct RuleBreaks {
    // Matches watched so far.
    int matches = 0;
    // By kind; a kind that never happened is absent.
    std::map<std::string, int> counts;
    // The first few breaks, with the turn they happened in, for a readable failure.
    std::vector<std::string> first;

    int Total() const;
    std::string Described() const;
};

// Watches a running match for breaks of the turn rules and counts them by kind: every turn has at
// most one throw, one move and one turn-over; the die's value goes to the seat that threw it; no
// finished seat throws; only the seat on turn may move a token, one token at a time; and no seat
// shows a throw control unless it is a human seat holding the turn. Add it to the game scene once
// the scene is loaded.
class MatchRuleWatch : public engine::Component {
  public:
    static constexpr const char* kFinishedSeatThrows = "a finished seat throws";
    static constexpr const char* kSecondThrowInATurn = "a second throw in one turn";
    static constexpr const char* kValueForAnotherSeat = "a throw's value reaches another seat";
    static constexpr const char* kSecondMoveAfterAThrow = "a second move after one throw";
    static constexpr const char* kSecondTurnOverInATurn = "a second turn-over in one turn";
    static constexpr const char* kWaitingSeatMayMove = "a token of a seat not on turn may move";
    static constexpr const char* kTwoTokensMoving = "two tokens moving at once";
    static constexpr const char* kThrowControlOffTurn =
        "a throw control shows for a finished, waiting or bot seat";

    // Where the breaks are counted; watches of several matches may share one.
    std::shared_ptr<RuleBreaks> breaks = std::make_shared<RuleBreaks>();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void DiceRolled(const std::any& value);
    void TokenStartsMoving();
    void TurnOver();
    void TurnUpdated(game::TokenColors color);

  private:
    void Break(const std::string& kind);
    bool HasFinished(const game::Player& seat) const;
    bool OnTurn(const game::Player& seat) const;
    void CheckTheDie();
    // The kind of break the frame shows, or none.
    const char* CheckTokens() const;
    const char* CheckThrowControls() const;

    engine::Ref<game::SinglePlayerOfflineController> controller_;
    engine::Ref<game::NewDice> die_;
    bool dieWasThrowing_ = false;
    // The seat that started the throw under way.
    std::optional<game::TokenColors> thrower_;
    std::set<std::string> breakingLastFrame_;
    int turn_ = 1;
    int throwsThisTurn_ = 0;
    int movesSinceThrow_ = 0;
    int turnOversThisTurn_ = 0;
};

}  // namespace testing_support
