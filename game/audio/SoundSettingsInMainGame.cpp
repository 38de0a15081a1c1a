#include "game/audio/SoundSettingsInMainGame.h"

#include "engine/core/World.h"
#include "game/audio/SoundSettingKeys.h"
#include "game/audio/StoredSwitch.h"

namespace game {

namespace {
StoredSwitch MusicSetting() {
    return StoredSwitch(SoundSettingKeys::IsBG_Music, StoredSwitch::Convention::ZeroIsOn);
}
}  // namespace

void SoundSettingsInMainGame::Awake() {
    if (engine::GameObject* service = engine::Find("SoundHandler")) {
        Music = service->GetComponent<engine::AudioSource>();
    }
    if (Music) {
        Music->playOnAwake = true;
    }
    if (!MusicToggle) {
        return;
    }
    MusicToggle->onValueChanged.AddListener(this, &SoundSettingsInMainGame::ChangeStatusOfMusic);
    const StoredSwitch music = MusicSetting();
    if (music.IsStored()) {
        // Whatever state the toggle was authored with, the handler runs at least twice and last
        // with the stored state, which leaves the source and the key in step with it.
        const bool on = music.IsOn(true);
        MusicToggle->SetIsOn(on);
        MusicToggle->SetIsOn(!on);
        MusicToggle->SetIsOn(on);
    }
}

void SoundSettingsInMainGame::ChangeStatusOfMusic(bool shouldMusicPlay) {
    if (Music) {
        Music->SetEnabled(shouldMusicPlay);
    }
    MusicSetting().Store(shouldMusicPlay);
}

}  // namespace game
