#pragma once

#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Component.h"

namespace engine {

// Plays clips for its object through the installed mixer. Only an enabled source on an active
// object makes sound: disabling it or deactivating the object stops everything it plays.
class AudioSource : public Component {
  public:
    // Read when a play starts.
    AudioClipPtr clip;
    bool loop = false;
    // Starts the clip each time the source becomes enabled and active.
    bool playOnAwake = false;

    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // Plays `clip` from its beginning, restarting it if it plays already.
    void Play();
    // Pause and UnPause hold and resume everything the source plays, one-shots included.
    void Pause();
    void UnPause();
    // Ends everything the source plays, one-shots included.
    void Stop();
    // Plays a clip once beside whatever else plays; `volumeScale` scales the source's volume.
    void PlayOneShot(AudioClipPtr oneShotClip, float volumeScale = 1.0f);

    // True while `clip` plays and is not paused (one-shots do not count).
    bool isPlaying() const;
    // Seconds into `clip`; 0 when it does not play.
    float time() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };

    float EffectiveVolume(float scale = 1.0f) const { return mute_ ? 0.0f : volume_ * scale; }
    VoiceRequest Request(AudioClipPtr requestClip, bool requestLoop, bool oneShot,
                         float volume) const;
    void ApplyVolume();
    void ForgetEndedOneShots();
    // Calls step(mixer, voice, volumeScale) for the clip's voice and for every one-shot.
    template <class Step>
    void ForEachVoice(Step&& step);

    float volume_ = 1.0f;
    bool mute_ = false;
    VoiceId voice_ = 0;
    bool paused_ = false;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
