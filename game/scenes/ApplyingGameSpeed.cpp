/*
 * Sets the world pace from the stored speed in Awake and puts it back to 1 in OnDestroy.
 */
#include "game/scenes/ApplyingGameSpeed.h"

#include "engine/core/Time.h"
#include "game/scenes/GameSpeed.h"

namespace game {

void ApplyingGameSpeed::Awake() {
    engine::Time::SetWorldPace(GameSpeed::PaceOf(GameSpeed::Stored()));
}

void ApplyingGameSpeed::OnDestroy() {
    engine::Time::SetWorldPace(1.0f);
}

}  // namespace game
