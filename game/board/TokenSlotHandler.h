#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/board/CountLabel.h"
#include "game/core/GameConfig.h"

namespace game {

// The resting place of the tokens on an ordinary, turn, home-column or home square. It shows
// their number once two or more rest here and answers whether they block a passing token.
class TokenSlotHandler : public engine::Component {
  public:
    engine::Ref<CountLabel> label;

    int tokenCount() const;
    // True when more than one resting token has a colour other than `tokenColor`.
    bool IsSquareBlock(TokenColors tokenColor) const;

    void Awake() override;
    void OnTransformChildrenChanged() override;
};

}  // namespace game
