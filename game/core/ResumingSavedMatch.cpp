/*
 * Moves a pending saved match from the shared slot into the turn controller.
 */
#include "game/core/ResumingSavedMatch.h"

#include "game/core/SavedMatch.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/setup/PlayButton.h"

namespace game {

void ResumingSavedMatch::Awake() {
    if (!SavedMatch::Resuming() || !controller) {
        return;
    }
    controller->TURN_TABLE = SavedMatch::Resuming()->turnTable;
    controller->matchToResume = std::move(SavedMatch::Resuming());
    // A moved-from optional still holds a value, so the reset is what empties the slot.
    SavedMatch::Resuming().reset();
    if (viewSwap) {
        viewSwap->StartMainGame();
    }
}

}  // namespace game
