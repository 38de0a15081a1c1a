/*
 * Passes a click on to onClick, but only while interactable.
 */
#include "engine/canvas/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsInteractable()) {
        onClick.Invoke();
    }
}

}  // namespace engine
