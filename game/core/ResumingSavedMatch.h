#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PlayButton;
class SinglePlayerOfflineController;

// When the menu asked to carry on a saved match, hands it to the turn controller before the
// controller's first frame (so no turn order is drawn and the wheel is not armed) and swaps the
// wheel view for the board at once, without a spin.
class ResumingSavedMatch : public engine::Component {
  public:
    engine::Ref<SinglePlayerOfflineController> controller;
    engine::Ref<PlayButton> viewSwap;

    void Awake() override;
};

}  // namespace game
