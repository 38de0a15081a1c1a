#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "game/audio/Clip.h"

namespace game {

// The sound service, one per process, on the object "SoundHandler" that survives scene loads.
// It plays the background music on its own audio source, looping, switching between the menu
// and the game music as those scenes load, and plays each sound effect once on a short-lived
// player made from `audioClipTemplate`. A second copy removes itself when it is created.
class SoundHandler : public engine::Component {
  public:
    // Set by the scene. A lookup takes the first row of a type.
    std::vector<Clip> clips;
    // Carries an audio source and an AudioClipHandler.
    engine::Template audioClipTemplate;

    engine::Ref<engine::AudioSource> BG_AudioSource;
    engine::Ref<engine::GameObject> audioClipObject;  // the effect player made last
    Clip playingClip;                                 // the row looked up last

    // The live service, or none.
    static SoundHandler* Instance() { return instance_.get(); }

    // Music starts only while GameConfig::IsBG_Music is on; starting always restarts.
    void PlayBG_Music(AllSoundClips clipType);
    void PlayBG_Music(const engine::AudioClipPtr& clip);
    // Needs a stored non-zero "IsSoundEnabled": an absent key means no effects.
    void PlaySFX(AllSoundClips clipType);
    // Resumes the music while GameConfig::IsBG_Music is on, pauses it otherwise.
    void ToggleBG_Music();

    void Awake() override;
    void Start() override;

  private:
    void SetBG_Music(engine::Scene& scene, engine::LoadSceneMode mode);
    // Logs a table without the row.
    const Clip* FindClip(AllSoundClips clipType) const;
    void StartMusic(const engine::AudioClipPtr& clip);

    static inline engine::Ref<SoundHandler> instance_;
};

}  // namespace game
