#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class ChangingAnchoredPositionAndScale;

// Switches a list of anchored animations off (each element back at rest) and hides the die's
// throw buttons while a throw runs.
class DisablingAllChangingAnchoredPositionAndScale : public engine::Component {
  public:
    std::vector<engine::Ref<game::ChangingAnchoredPositionAndScale>>
        ChangingAnchoredPositionAndScaleWhichWillBeStopped;
    std::vector<engine::Ref<engine::GameObject>> ButtonsForThrowingDice;

    void StopAllChangingAnchoredPositionAndScale();
    void HideAllButtonsForThrowingDice();
};

}  // namespace game
