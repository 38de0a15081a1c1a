/*
 * Reads and writes the speed setting as a plain integer and maps a level to its time factor.
 */
#include "game/scenes/GameSpeed.h"

#include "engine/io/SettingsStore.h"

namespace game {

GameSpeed::Level GameSpeed::Stored() {
    const int stored = engine::SettingsStore::Instance().GetInt(kKey, Normal);
    // The range is checked on the integer before the cast, so a stored 3 or -1 reads as Normal.
    return stored >= Normal && stored < kLevels ? static_cast<Level>(stored) : Normal;
}

void GameSpeed::Store(Level level) {
    engine::SettingsStore::Instance().SetInt(kKey, level);
}

float GameSpeed::PaceOf(Level level) {
    switch (level) {
        case Normal:
            return 1.0f;
        case Fast:
            return 2.0f;
        case Fastest:
            return 4.0f;
    }
    return 1.0f;
}

}  // namespace game
