#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/board/CountLabel.h"
#include "game/core/GameConfig.h"

namespace game {

class TokenController;

// The resting place of the tokens on an ordinary, turn, home-column or home square. It shows
// their number once two or more rest here and answers whether they block a passing token.
class TokenSlotHandler : public engine::Component {
  public:
    engine::Ref<CountLabel> label;

    int tokenCount() const;
    // True when more than one resting token has a colour other than `tokenColor`.
    bool IsSquareBlock(TokenColors tokenColor) const;
    // Looks again for the tokens resting here. Tokens arrive and leave as children, which this
    // handler hears of itself; a token created in place tells it.
    void RefreshTokens();

    void Awake() override;
    void OnTransformChildrenChanged() override;

  private:
    // The tokens among the handler's descendants at the last change of its children; a token
    // since destroyed reads as none.
    std::vector<engine::Ref<TokenController>> tokens_;
};

}  // namespace game
