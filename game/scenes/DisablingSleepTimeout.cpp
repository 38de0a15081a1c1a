/*
 * Turns off screen sleep when the component awakes.
 */
#include "game/scenes/DisablingSleepTimeout.h"

#include "engine/core/Platform.h"

namespace game {

void DisablingSleepTimeout::Awake() {
    engine::Platform::SetScreenSleepEnabled(false);
}

}  // namespace game
