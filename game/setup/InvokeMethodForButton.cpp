/*
 * Passes the authored button on to InvokeClickHandlers, which runs its handlers.
 */
#include "game/setup/InvokeMethodForButton.h"

#include "game/scenes/ClickHandlers.h"

namespace game {

void InvokeMethodForButton::Invoke() {
    InvokeClickHandlers(ThisButton);
}

}  // namespace game
