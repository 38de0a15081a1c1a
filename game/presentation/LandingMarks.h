#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"
#include "game/presentation/PlayerRealColor.h"

namespace game {

class Player;
class SinglePlayerOfflineController;
class TokenController;

// While a human seat has to choose between tokens, marks the square each movable token would
// land on with a ring in the seat's colour; tapping a mark moves its token as tapping the token
// does. The marks go as soon as no token of the seat may move any more (a token started). A seat
// with one movable token never sees them: that token moves by itself.
class LandingMarks : public engine::Component {
  public:
    // A mark: its root carries the ring's image (tinted with the seat's colour) and a button.
    engine::Template markTemplate;
    std::vector<PlayerRealColor> colors;

    void Start() override;
    // Runs only while a person holds the turn; the turn display wakes it.
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // The marks shown now, in the order of the seat's tokens.
    const std::vector<engine::Ref<engine::GameObject>>& Marks() const { return marks_; }

  private:
    void FollowTurn();
    // The seat on turn when a person plays it; none for a bot or before the first turn.
    Player* PersonOnTurn() const;
    std::vector<TokenController*> TokensToChooseFrom() const;
    void Show(const std::vector<TokenController*>& tokens);
    void Clear();
    engine::Color ColourOf(const TokenController& token) const;

    engine::Ref<SinglePlayerOfflineController> controller_;
    std::vector<engine::Ref<engine::GameObject>> marks_;
};

}  // namespace game
