/*
 * Routes one button's clicks to two events by a flag that flips after each click.
 */
#include "game/ui/ButtonWithDifferentFunctional.h"

#include "engine/canvas/Button.h"

namespace game {

void ButtonWithDifferentFunctional::Start() {
    _button = GetComponent<engine::Button>();
    if (_button) {
        _button->onClick.AddListener(this, &ButtonWithDifferentFunctional::OnClick);
    }
}

void ButtonWithDifferentFunctional::OnClick() {
    if (_isCurrentClickOdd) {
        OnClickIfOddTime.Invoke();
    } else {
        OnClickIfEvenTime.Invoke();
    }
    // Flipped after the event, so a handler that itself calls SetOddCounterToOpposite cancels this
    // flip and the next tap raises the same event again.
    _isCurrentClickOdd = !_isCurrentClickOdd;
}

}  // namespace game
