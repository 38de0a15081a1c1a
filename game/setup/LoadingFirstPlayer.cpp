/*
 * A flag in the settings store decides whether the authored actions run.
 */
#include "game/setup/LoadingFirstPlayer.h"

#include "engine/io/SettingsStore.h"

namespace game {

void LoadingFirstPlayer::OnEnable() {
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    if (store.GetInt(KeyForStoredSettings) != 0) {
        return;
    }
    // Set before the actions run, so an enable they cause finds the flag and does not start them
    // again.
    store.SetInt(KeyForStoredSettings, 1);
    LoadingSettingsOfFirstPlayer.Invoke();
}

}  // namespace game
