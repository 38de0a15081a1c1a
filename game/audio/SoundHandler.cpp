/*
 * Starts, switches and pauses one looping music source and spawns a separate player for each sound
 * effect. Awake settles which copy owns the static instance, so Start can hook the scene-load
 * event on that copy alone. Music and effects can both resolve an enum through the same clip
 * table, but starting music is gated by a live GameConfig flag and effects by the stored setting,
 * read at the moment of the request.
 */
#include "game/audio/SoundHandler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "game/audio/AudioClipHandler.h"
#include "game/audio/SoundSettingKeys.h"

namespace game {

void SoundHandler::Awake() {
    engine::DontDestroyOnLoad(&gameObject());
    // Only the first copy gets past this test; a later one leaves instance_ and its own
    // BG_AudioSource untouched.
    if (instance_) {
        engine::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    BG_AudioSource = GetComponent<engine::AudioSource>();
}

void SoundHandler::Start() {
    // A removed copy still reaches its first frame before the removal lands.
    if (Instance() != this) {
        return;
    }
    PlayBG_Music(AllSoundClips::MENU_BG);
    engine::SceneManager::Get().sceneLoaded.AddListener(this, &SoundHandler::SetBG_Music);
}

// Scenes with another name leave the current music playing.
void SoundHandler::SetBG_Music(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
    if (scene.name() == GameConfig::MenuScene) {
        PlayBG_Music(AllSoundClips::MENU_BG);
    } else if (scene.name() == GameConfig::GameScene) {
        PlayBG_Music(AllSoundClips::GAMEPLAY_BG);
    }
}

void SoundHandler::PlayBG_Music(AllSoundClips clipType) {
    if (!GameConfig::IsBG_Music) {
        return;
    }
    const Clip* row = FindClip(clipType);
    if (row == nullptr) {
        return;
    }
    playingClip = *row;
    if (BG_AudioSource) {
        StartMusic(row->clip);
    }
}

void SoundHandler::PlayBG_Music(const engine::AudioClipPtr& clip) {
    if (!GameConfig::IsBG_Music) {
        return;
    }
    if (!BG_AudioSource) {
        // A caller holding a removed copy of the service: play on the one that survives.
        engine::Log("null");
        engine::GameObject* service = engine::Find("SoundHandler");
        if (service == nullptr) {
            return;
        }
        // Kept in the field, so the search by name runs only until a source is found.
        BG_AudioSource = service->GetComponent<engine::AudioSource>();
        engine::Log(service->name());
    }
    if (BG_AudioSource) {
        StartMusic(clip);
    }
}

void SoundHandler::StartMusic(const engine::AudioClipPtr& clip) {
    BG_AudioSource->clip = clip;
    BG_AudioSource->loop = true;
    BG_AudioSource->Play();
}

void SoundHandler::ToggleBG_Music() {
    if (!BG_AudioSource) {
        return;
    }
    if (GameConfig::IsBG_Music) {
        BG_AudioSource->UnPause();
    } else {
        BG_AudioSource->Pause();
    }
}

void SoundHandler::PlaySFX(AllSoundClips clipType) {
    if (engine::SettingsStore::Instance().GetInt(SoundSettingKeys::IsSoundEnabled) == 0) {
        return;
    }
    // Looked up before the player is made, so a missing row leaves no player behind.
    const Clip* row = FindClip(clipType);
    if (row == nullptr) {
        return;
    }
    playingClip = *row;
    // Effects get their own objects, so they can overlap each other and the music; the field keeps
    // a handle on the newest only.
    audioClipObject = audioClipTemplate.Instantiate(nullptr);
    if (auto* player = audioClipObject->GetComponent<AudioClipHandler>()) {
        player->PlayClip(row->clip);
    }
}

// Returns a pointer into clips, valid until that vector is changed.
const Clip* SoundHandler::FindClip(AllSoundClips clipType) const {
    for (const Clip& row : clips) {
        if (row.type == clipType) {
            return &row;
        }
    }
    engine::LogError(
        "The clip table has no row for sound " + std::to_string(static_cast<int>(clipType)), this);
    return nullptr;
}

}  // namespace game
