/*
 * Passes the given scale straight to the engine's global time.
 */
#include "game/scenes/SettingTimeScale.h"

#include "engine/core/Time.h"

namespace game {

void SettingTimeScale::SetTimeScale(float newTimeScale) {
    engine::Time::SetTimeScale(newTimeScale);
}

}  // namespace game
