/*
 * Turns the source's settings into calls on the current mixer and keeps nothing of the sound but
 * voice ids. The clip has one voice, and each one-shot has its own with a volume scale; pausing,
 * stopping and volume changes reach both kinds through one shared walk. Ids may outlive their
 * voices here, which works because a mixer ignores ids it does not know.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

template <class Step>
void AudioSource::ForEachVoice(Step&& step) {
    // The mixer is looked up at each call, never stored, since another may have been installed
    // since the voices started.
    Mixer& mixer = Mixer::Current();
    if (voice_ != 0) {
        step(mixer, voice_, 1.0f);
    }
    for (const OneShot& oneShot : oneShots_) {
        step(mixer, oneShot.voice, oneShot.volumeScale);
    }
}

void AudioSource::SetVolume(float volume) {
    // The range holds for the source's own volume: 3 becomes 1. One-shot scales multiply it
    // afterwards, so 0.5 with a scale of 0.5 sounds at 0.25.
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    ForEachVoice([this](Mixer& mixer, VoiceId voice, float scale) {
        mixer.SetVolume(voice, EffectiveVolume(scale));
    });
}

VoiceRequest AudioSource::Request(AudioClipPtr requestClip, bool requestLoop, bool oneShot,
                                  float volume) const {
    return {std::move(requestClip), gameObject().name(), requestLoop, oneShot, volume};
}

void AudioSource::Play() {
    if (!isActiveAndEnabled() || !clip) {
        return;
    }
    Mixer& mixer = Mixer::Current();
    // Must come before the id is overwritten, or the old voice would play on with nothing left to
    // stop it.
    mixer.Stop(voice_);
    voice_ = mixer.Start(Request(clip, loop, false, EffectiveVolume()));
    paused_ = false;
}

void AudioSource::Pause() {
    ForEachVoice([](Mixer& mixer, VoiceId voice, float) { mixer.Pause(voice); });
    // Describes the clip's voice alone: pausing while only one-shots play leaves it false.
    paused_ = voice_ != 0;
}

void AudioSource::UnPause() {
    ForEachVoice([](Mixer& mixer, VoiceId voice, float) { mixer.Resume(voice); });
    paused_ = false;
}

void AudioSource::Stop() {
    ForEachVoice([](Mixer& mixer, VoiceId voice, float) { mixer.Stop(voice); });
    voice_ = 0;
    paused_ = false;
    oneShots_.clear();
}

void AudioSource::PlayOneShot(AudioClipPtr oneShotClip, float volumeScale) {
    if (!oneShotClip) {
        LogWarning("PlayOneShot without a clip", this);
        return;
    }
    if (!isActiveAndEnabled()) {
        return;
    }
    // Ended one-shots are dropped here, so a source that plays many short sounds does not pile up
    // dead ids.
    ForgetEndedOneShots();
    // A negative scale becomes silence; one above 1 is kept and can lift a quiet source.
    float scale = std::max(0.0f, volumeScale);
    VoiceId voice = Mixer::Current().Start(
        Request(std::move(oneShotClip), false, true, EffectiveVolume(scale)));
    oneShots_.push_back({voice, scale});
}

void AudioSource::ForgetEndedOneShots() {
    const Mixer& mixer = Mixer::Current();
    std::erase_if(oneShots_,
                  [&](const OneShot& oneShot) { return !mixer.IsActive(oneShot.voice); });
}

bool AudioSource::isPlaying() const {
    // The id is not cleared when a clip runs out, so a nonzero id alone does not prove that it
    // still plays.
    return voice_ != 0 && !paused_ && Mixer::Current().IsActive(voice_);
}

float AudioSource::time() const {
    return voice_ == 0 ? 0.0f : static_cast<float>(Mixer::Current().Position(voice_));
}

void AudioSource::Awake() {
    // Installs the default mixer, with its frame work, before the first sound is asked for.
    Mixer::Current();
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
