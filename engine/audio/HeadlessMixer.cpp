/*
 * Keeps a list of playing voices that moves on only in Update, and a bounded log of what was done
 * to them. Start appends a voice, and the calls that steer one look it up by id and do nothing
 * when it is gone. Update advances the voices by the real time since the previous call, then wraps
 * or removes those that reached their clip's end. A voice that runs out leaves without a Stop
 * event, so the log shows only explicit stops.
 */
#include "engine/audio/HeadlessMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace engine {

HeadlessMixer& HeadlessMixer::InstallNew() {
    auto mixer = std::make_unique<HeadlessMixer>();
    HeadlessMixer& installed = *mixer;
    Install(std::move(mixer));
    return installed;
}

VoiceId HeadlessMixer::Start(const VoiceRequest& request) {
    // Ids only grow, so the list stays in their order.
    VoiceId id = NextVoiceId();
    // A request without a clip gets length 0, so the next Update removes its voice unless it is
    // paused, even if it should loop.
    Voice& voice =
        voices_.emplace_back(id, Voice{request, request.clip ? request.clip->length() : 0.0})
            .second;
    Record(voice, request.oneShot ? MixerEvent::Kind::OneShot : MixerEvent::Kind::Play);
    return id;
}

std::vector<std::pair<VoiceId, HeadlessMixer::Voice>>::const_iterator HeadlessMixer::Place(
    VoiceId voice) const {
    // The binary search relies on voices_ being sorted by id, so voices may only be appended with
    // growing ids and erased in place.
    auto found = std::lower_bound(voices_.begin(), voices_.end(), voice,
                                  [](const auto& entry, VoiceId id) { return entry.first < id; });
    return found != voices_.end() && found->first == voice ? found : voices_.end();
}

const HeadlessMixer::Voice* HeadlessMixer::Find(VoiceId voice) const {
    auto found = Place(voice);
    return found != voices_.end() ? &found->second : nullptr;
}

HeadlessMixer::Voice* HeadlessMixer::Find(VoiceId voice) {
    return const_cast<Voice*>(static_cast<const HeadlessMixer*>(this)->Find(voice));
}

void HeadlessMixer::Stop(VoiceId voice) {
    if (auto found = Place(voice); found != voices_.end()) {
        // Recorded before the erase, which ends the voice that the event is read from.
        Record(found->second, MixerEvent::Kind::Stop);
        voices_.erase(found);
    }
}

void HeadlessMixer::Pause(VoiceId voice) {
    if (Voice* found = Find(voice); found != nullptr && !found->paused) {
        found->paused = true;
        Record(*found, MixerEvent::Kind::Pause);
    }
}

void HeadlessMixer::Resume(VoiceId voice) {
    if (Voice* found = Find(voice); found != nullptr && found->paused) {
        found->paused = false;
        Record(*found, MixerEvent::Kind::UnPause);
    }
}

void HeadlessMixer::SetVolume(VoiceId voice, float volume) {
    if (Voice* found = Find(voice)) {
        found->request.volume = volume;
    }
}

double HeadlessMixer::Position(VoiceId voice) const {
    const Voice* found = Find(voice);
    return found == nullptr ? 0.0 : found->position;
}

void HeadlessMixer::Update(double realNow) {
    // A clock that went backwards belongs to a fresh world: count from there.
    double elapsed = realNow >= lastUpdate_ ? realNow - lastUpdate_ : 0.0;
    lastUpdate_ = realNow;
    bool anyAtEnd = false;
    for (auto& entry : voices_) {
        // The |= does not short-circuit, so voices after the first one at its end still advance.
        anyAtEnd |= Advance(entry.second, elapsed);
    }
    if (anyAtEnd) {
        WrapOrDropThoseAtEnd();
    }
}

void HeadlessMixer::WrapOrDropThoseAtEnd() {
    for (auto& [id, voice] : voices_) {
        if (IsAtEnd(voice) && voice.request.loop && voice.length > 0.0) {
            // Keeps the overshoot: with a 2 s clip, position 5.5 becomes 1.5, however many rounds
            // one long frame skipped.
            voice.position = std::fmod(voice.position, voice.length);
        }
    }
    // Wrapped loops now lie below their length and stay; a looping voice of length 0 was not
    // wrapped and goes too.
    std::erase_if(voices_, [](const auto& entry) { return IsAtEnd(entry.second); });
}

size_t HeadlessMixer::Count(MixerEvent::Kind kind, const std::string& clip) const {
    return static_cast<size_t>(
        std::count_if(events_.begin(), events_.end(),
                      [&](const auto& event) { return event.kind == kind && event.clip == clip; }));
}

size_t HeadlessMixer::ActiveVoicesOf(const std::string& clip) const {
    return static_cast<size_t>(
        std::count_if(voices_.begin(), voices_.end(), [&](const auto& entry) {
            return entry.second.request.clip && entry.second.request.clip->name() == clip;
        }));
}

void HeadlessMixer::KeepEvents(size_t limit) {
    eventLimit_ = limit;
    DropOldestBeyondLimit();
}

void HeadlessMixer::DropOldestBeyondLimit() {
    while (events_.size() > eventLimit_) {
        events_.pop_front();
    }
}

void HeadlessMixer::Record(const Voice& voice, MixerEvent::Kind kind) {
    const VoiceRequest& request = voice.request;
    // The volume is the voice's current one: SetVolume logs nothing itself, but later events show
    // its value.
    events_.push_back({Time::realtimeSinceStartup(), request.clip ? request.clip->name() : "",
                       request.sourceName, kind, request.loop, request.volume});
    DropOldestBeyondLimit();
}

}  // namespace engine
