#include "game/scenes/Pause.h"

#include "engine/core/Time.h"

namespace game {

engine::Routine Pause::SetPause(float delay) {
    engine::Time::SetTimeScale(0.0f);
    // The wait must use real time, because game time stands still at scale 0.
    co_await engine::RealSeconds{ShouldPauseWorkNow ? delay : 0.0f};
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace game
