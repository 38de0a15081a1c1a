#include "game/audio/PlayingSound.h"

#include "engine/core/World.h"
#include "game/audio/SoundSettingKeys.h"
#include "game/audio/StoredSwitch.h"
#include "game/audio/TurningSoundOnOff.h"

namespace game {

void PlayingSound::Awake() {
    if (!SoundTumbler) {
        SoundTumbler = engine::FindObjectOfType<TurningSoundOnOff>();
    }
}

void PlayingSound::PlaySound() {
    // Without a switch in the scene, the key a switch has by default.
    const std::string& key =
        SoundTumbler ? SoundTumbler->KeyForStoredSettings : SoundSettingKeys::IsSoundEnabled;
    StoredSwitch sound(key, StoredSwitch::Convention::OneIsOn);
    if (sound.IsOn(true) && SoundToBePlayed) {
        SoundToBePlayed->Play();
    }
}

}  // namespace game
