#pragma once

#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

// Voices mixed by SDL_mixer: each voice on its own channel, so effects overlap; looping voices
// repeat until stopped; pause and resume hold a channel where it is. Clips are decoded once and
// kept. Owns SDL's audio subsystem and the audio device for its lifetime.
class SdlMixer : public Mixer {
  public:
    // Opens the default sound device; throws SdlError when there is none.
    SdlMixer();
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // An SDL_mixer mixer; a headless one, after a logged warning, under SDL's dummy audio driver
    // or when no sound device opens.
    static std::unique_ptr<Mixer> CreateOrHeadless();

    VoiceId Start(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsActive(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    void Update(double realNow) override;

    int channelCount() const { return static_cast<int>(channelOwners_.size()); }

  private:
    struct ChunkDeleter {
        void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    };
    using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
    struct Voice {
        int channel = -1;
        AudioClipPtr clip;
        bool loop = false;
        bool paused = false;
        double position = 0.0;
    };

    Mix_Chunk* ChunkFor(const AudioClip& clip);
    int PlayOnFreeChannel(Mix_Chunk* chunk, bool loop);
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);

    std::map<VoiceId, Voice> voices_;
    std::vector<VoiceId> channelOwners_;      // the voice each channel last started
    std::map<std::string, ChunkPtr> chunks_;  // by file; none: the file cannot be decoded
    std::optional<double> lastUpdate_;
};

}  // namespace engine
