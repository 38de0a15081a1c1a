#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace game {

// A button whose taps alternate between two events: taps 1, 3, 5 … raise OnClickIfOddTime,
// taps 2, 4, 6 … raise OnClickIfEvenTime.
class ButtonWithDifferentFunctional : public engine::Component {
  public:
    engine::Event<> OnClickIfOddTime;
    engine::Event<> OnClickIfEvenTime;

    // Swaps which event the next tap raises, raising nothing.
    void SetOddCounterToOpposite() { _isCurrentClickOdd = !_isCurrentClickOdd; }

    void Start() override;

  private:
    void OnClick();

    engine::Ref<engine::Button> _button;
    bool _isCurrentClickOdd = true;
};

}  // namespace game
