/*
 * Keeps the two sound toggles, GameConfig and the stored keys in step. StartUp loads both states
 * before it sets up the toggles; from then on a change of a toggle runs its handlers, which write
 * GameConfig and the key, and for music also call the sound service.
 */
#include "game/audio/SettingsHandler.h"

#include "game/audio/CallWhileAlive.h"
#include "game/audio/SoundSettingKeys.h"
#include "game/audio/StoredSwitch.h"
#include "game/core/GameConfig.h"
#include "game/ui/InvokingActionOnCreation.h"

namespace game {

namespace {
// Zero means on for these keys, the opposite of PictureSwitch, so reads and writes both go through
// this helper.
StoredSwitch PanelSwitch(const char* key) {
    return StoredSwitch(key, StoredSwitch::Convention::ZeroIsOn);
}

// The stored state; a first run stores on.
bool ReadOrStoreOn(const StoredSwitch& setting) {
    if (!setting.IsStored()) {
        setting.Store(true);
    }
    return setting.IsOn(true);
}
}  // namespace

void SettingsHandler::Awake() {
    if (backButton) {
        backButton->onClick.AddListener(this, &SettingsHandler::CloseSettingsPanel);
    }
    StartUp();
}

void SettingsHandler::StartUp() {
    GameConfig::IsSFX = ReadOrStoreOn(PanelSwitch(SoundSettingKeys::IsSFX));
    GameConfig::IsBG_Music = ReadOrStoreOn(PanelSwitch(SoundSettingKeys::IsBG_Music));
    SetUpToggle(SFX_toggle.get(), GameConfig::IsSFX,
                {CallWhileAlive(this, &SettingsHandler::SetSFX)});
    SetUpToggle(Music_toggle.get(), GameConfig::IsBG_Music,
                {CallWhileAlive(this, &SettingsHandler::SetMusic),
                 CallWhileAlive(this, &SettingsHandler::PlayMenuMusic)});
}

void SettingsHandler::SetUpToggle(engine::Toggle* toggle, bool state,
                                  std::vector<ToggleHandler> handlers) {
    if (toggle == nullptr) {
        return;
    }
    // The setup may run long after this call, so it holds the toggle through a Ref, tested when it
    // runs, and its own copies of the state and the handlers.
    auto setUp = [target = engine::Ref<engine::Toggle>(toggle), state, handlers] {
        if (!target) {
            return;
        }
        target->SetIsOn(state);
        for (const ToggleHandler& handler : handlers) {
            target->onValueChanged.AddListener(handler);
        }
    };
    engine::GameObject& object = toggle->gameObject();
    if (object.activeInHierarchy()) {
        setUp();
    } else {
        object.AddComponent<InvokingActionOnCreation>()->OnCreation.AddListener(setUp);
    }
}

void SettingsHandler::SetSFX(bool isPlay) {
    GameConfig::IsSFX = isPlay;
    PanelSwitch(SoundSettingKeys::IsSFX).Store(isPlay);
}

void SettingsHandler::SetMusic(bool isPlay) {
    // ToggleBG_Music is given no state, so the new one is written before the service is called.
    GameConfig::IsBG_Music = isPlay;
    PanelSwitch(SoundSettingKeys::IsBG_Music).Store(isPlay);
    // The field SoundHandler hides the class of the same name in here, hence the game:: prefix.
    if (game::SoundHandler* service = game::SoundHandler::Instance()) {
        service->ToggleBG_Music();
    }
}

// Runs when music is switched off as well as on, as the value is not looked at.
void SettingsHandler::PlayMenuMusic(bool /*isPlay*/) {
    // The field may name a copy of the service that has removed itself.
    game::SoundHandler* service =
        SoundHandler ? SoundHandler.get() : game::SoundHandler::Instance();
    if (service != nullptr) {
        service->PlayBG_Music(MenuMusic);
    }
}

void SettingsHandler::CloseSettingsPanel() {
    if (SettingsPanel) {
        SettingsPanel->SetActive(false);
    }
}

}  // namespace game
