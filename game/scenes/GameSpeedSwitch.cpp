/*
 * Steps the stored speed and then redraws the labels from the store, which stays the single source
 * of the current level.
 */
#include "game/scenes/GameSpeedSwitch.h"

#include "engine/core/GameObject.h"
#include "game/scenes/GameSpeed.h"

namespace game {

void GameSpeedSwitch::OnEnable() {
    ShowStored();
}

void GameSpeedSwitch::NextSpeed() {
    // The remainder wraps the last level: Fastest is 2, and (2 + 1) % 3 gives 0, Normal.
    GameSpeed::Store(static_cast<GameSpeed::Level>((GameSpeed::Stored() + 1) % GameSpeed::kLevels));
    ShowStored();
}

void GameSpeedSwitch::ShowStored() {
    const GameSpeed::Level stored = GameSpeed::Stored();
    for (size_t level = 0; level < LevelLabels.size(); ++level) {
        if (LevelLabels[level]) {
            LevelLabels[level]->SetActive(static_cast<int>(level) == stored);
        }
    }
}

}  // namespace game
