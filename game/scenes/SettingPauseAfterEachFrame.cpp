#include "game/scenes/SettingPauseAfterEachFrame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace game {

void SettingPauseAfterEachFrame::LateUpdate() {
    // Running late lets this override a time scale set during the same frame's Update.
    if (gameObject().activeInHierarchy()) {
        engine::Time::SetTimeScale(0.0f);
    }
}

}  // namespace game
