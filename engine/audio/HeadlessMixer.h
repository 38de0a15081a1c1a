#pragma once

#include <cstddef>
#include <deque>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Mixer.h"

namespace engine {

// One thing that happened to a voice of the headless mixer.
struct MixerEvent {
    enum class Kind { Play, OneShot, Stop, Pause, UnPause };

    double time = 0.0;  // real seconds since start
    std::string clip;
    std::string source;  // name of the object whose audio source it was
    Kind kind = Kind::Play;
    bool loop = false;
    float volume = 1.0f;
};

// A mixer without a sound device: it keeps voices on the real clock, ends those whose clip has
// run out, and records the latest starts, stops, pauses and resumes so tests can read what was
// heard. The record is bounded, so a long headless run does not grow it for ever.
class HeadlessMixer : public Mixer {
  public:
    static constexpr size_t kDefaultEventLimit = 4096;

    // Installs a fresh headless mixer and returns it.
    static HeadlessMixer& InstallNew();

    VoiceId Start(const VoiceRequest& request) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsActive(VoiceId voice) const override { return Find(voice) != nullptr; }
    double Position(VoiceId voice) const override;
    void Update(double realNow) override;

    // The latest events, oldest first.
    const std::deque<MixerEvent>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    // How many of the latest events the record keeps; the oldest go first.
    void KeepEvents(size_t limit);
    // Recorded events of one kind for one clip.
    size_t Count(MixerEvent::Kind kind, const std::string& clip) const;
    // Active voices playing `clip`, paused ones included.
    size_t ActiveVoicesOf(const std::string& clip) const;

  private:
    struct Voice {
        VoiceRequest request;
        // The clip's length in seconds, read once.
        double length = 0.0;
        double position = 0.0;
        bool paused = false;
    };

    // The active voice with the id, or none.
    const Voice* Find(VoiceId voice) const;
    Voice* Find(VoiceId voice);
    // Where the voice is kept, or the end.
    std::vector<std::pair<VoiceId, Voice>>::const_iterator Place(VoiceId voice) const;
    void Record(const Voice& voice, MixerEvent::Kind kind);
    void DropOldestBeyondLimit();
    // A playing voice whose clip has run out (clip lengths are finite).
    static bool IsAtEnd(const Voice& voice) {
        return !voice.paused && voice.position >= voice.length;
    }
    // Moves a voice on by `seconds`; true when that brings it to its clip's end.
    static bool Advance(Voice& voice, double seconds) {
        if (!voice.paused) {
            voice.position += seconds;
        }
        return IsAtEnd(voice);
    }
    // Looping voices at their clip's end start over, the others end. Out of line: it seldom has
    // work, and the walk of every frame stays small and calls nothing without it.
    [[gnu::noinline]] void WrapOrDropThoseAtEnd();

    // In order of their ids, that is of starting; walked every frame, so a flat list.
    std::vector<std::pair<VoiceId, Voice>> voices_;
    std::deque<MixerEvent> events_;
    size_t eventLimit_ = kDefaultEventLimit;
    // None yet at first: the first update counts no time.
    double lastUpdate_ = std::numeric_limits<double>::infinity();
};

}  // namespace engine
