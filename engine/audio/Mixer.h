#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Names one playing sound until it ends or is stopped. 0 is no voice.
using VoiceId = uint64_t;

// What to play: the clip (a backend plays it from clip->path()), how, and for whom.
struct VoiceRequest {
    AudioClipPtr clip;
    std::string sourceName;  // the object whose audio source asked, for logs
    bool loop = false;
    bool oneShot = false;  // fire-and-forget: several may overlap on one source
    float volume = 1.0f;   // 0 … 1, mute already applied
};

// What a sound backend implements. Audio sources start and steer voices through it; voices run
// on real time, so sound goes on while the time scale is 0.
class Mixer {
  public:
    // The installed mixer; a headless one until a backend installs its own.
    static Mixer& Current();
    // Replaces the installed mixer (voices of the old one are dropped with it) and joins its
    // per-frame work to the world's frame loop as the system "audio".
    static void Install(std::unique_ptr<Mixer> mixer);

    virtual ~Mixer() = default;

    // Starts the clip from its beginning and returns the new voice.
    virtual VoiceId Start(const VoiceRequest& request) = 0;
    // Each of these ignores a voice that has ended or that it never started.
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;

    // From Start until the voice is stopped or its clip ends without looping; paused voices
    // are still active.
    virtual bool IsActive(VoiceId voice) const = 0;
    // Seconds into the clip; 0 for a voice that is not active.
    virtual double Position(VoiceId voice) const = 0;

    // Once a frame with the world's real clock (seconds since start).
    virtual void Update(double realNow) = 0;

  protected:
    // Ids are unique across mixers, so an id of a replaced mixer never names a new voice.
    static VoiceId NextVoiceId();
};

}  // namespace engine
