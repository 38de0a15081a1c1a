#include "game/scenes/PauseState.h"

#include <utility>

namespace game {

void PauseState::SetIsPaused(bool paused) {
    _isPaused = paused;
    if (paused) {
        return;
    }
    // Cleared before it runs, so an action that pauses and continues again cannot run twice.
    auto pending = std::exchange(AfterContinuing, nullptr);
    if (pending) {
        pending();
    }
}

}  // namespace game
