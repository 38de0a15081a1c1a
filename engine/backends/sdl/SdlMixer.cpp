/*
 * Plays each voice on a channel of SDL_mixer. The voice map gives a voice its channel and the
 * owner list gives the voice that last started on a channel; a voice is active only while both
 * agree and the channel plays. Start decodes or reuses the clip, takes a channel and fills in both
 * records. The other calls go through Find and ignore ended voices, while Update advances
 * positions and drops the entries of ended voices.
 */
#include "engine/backends/sdl/SdlMixer.h"

#include <cmath>
#include <cstring>

#include "engine/audio/HeadlessMixer.h"
#include "engine/backends/sdl/SdlError.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Doubling goes 32, 64, 128, 256, so it lands exactly on the limit below.
constexpr int kFirstChannelCount = 32;
constexpr int kMostChannels = 256;
constexpr int kSampleRate = 44100;
// At 44100 samples a second one buffer lasts about 23 ms, which bounds how soon a started sound
// can be heard.
constexpr int kBufferSamples = 1024;

std::unique_ptr<Mixer> Headless(const std::string& why) {
    LogWarning(why + "; sounds are not played");
    return std::make_unique<HeadlessMixer>();
}
}  // namespace

SdlMixer::SdlMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        throw SdlError("Cannot start SDL audio");
    }
    Mix_Init(MIX_INIT_OGG);
    // A constructor that throws gets no destructor call, so what was started above is undone by
    // hand.
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw SdlError("Cannot open the sound device");
    }
    // 0 fills the channels on which no voice has started yet.
    channelOwners_.assign(Mix_AllocateChannels(kFirstChannelCount), 0);
}

SdlMixer::~SdlMixer() {
    Mix_HaltChannel(-1);
    // Chunks must be freed while the audio is open. Left to the member's own destruction, they
    // would go only after this body has closed it.
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<Mixer> SdlMixer::CreateOrHeadless() {
    // Started here only to learn which driver SDL picks. SDL counts these starts, so the quit at
    // the end does not stop the audio that a new SdlMixer has started for itself.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return Headless(std::string("No sound: ") + SDL_GetError());
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    bool dummy = driver == nullptr || std::strcmp(driver, "dummy") == 0;
    std::unique_ptr<Mixer> mixer;
    try {
        mixer = dummy ? Headless("No sound device (SDL audio driver 'dummy')")
                      : std::make_unique<SdlMixer>();
    } catch (const SdlError& error) {
        mixer = Headless(std::string("No sound: ") + error.what());
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return mixer;
}

// An id is handed out even when nothing can play; IsActive then gives false and Position 0.
VoiceId SdlMixer::Start(const VoiceRequest& request) {
    VoiceId id = NextVoiceId();
    Mix_Chunk* chunk = request.clip ? ChunkFor(*request.clip) : nullptr;
    int channel = chunk != nullptr ? PlayOnFreeChannel(chunk, request.loop) : -1;
    if (channel < 0) {
        return id;  // a voice that has ended already
    }
    // This also retires the voice that used the channel before: its map entry may remain until the
    // next Update, but Find no longer accepts it.
    channelOwners_[channel] = id;
    // A channel keeps the volume of its last sound, so it is set at each start. SDL_mixer's full
    // volume is 128, so 0.5 becomes 64.
    Mix_Volume(channel, static_cast<int>(std::lround(request.volume * MIX_MAX_VOLUME)));
    voices_[id] = Voice{channel, request.clip, request.loop};
    return id;
}

// Failures are cached as null chunks too, so a file that cannot be decoded is tried and logged
// once, and later starts stay silent.
Mix_Chunk* SdlMixer::ChunkFor(const AudioClip& clip) {
    std::string path = clip.path().string();
    auto found = chunks_.find(path);
    if (found == chunks_.end()) {
        // The file is closed here: SDL_mixer 2.6 leaks it when it cannot decode it.
        SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
        ChunkPtr chunk(file != nullptr ? Mix_LoadWAV_RW(file, 0) : nullptr);
        if (file != nullptr) {
            SDL_RWclose(file);
        }
        if (!chunk) {
            LogError("Sound '" + clip.name() + "' cannot be decoded: " + Mix_GetError());
        }
        found = chunks_.emplace(path, std::move(chunk)).first;
    }
    return found->second.get();
}

int SdlMixer::PlayOnFreeChannel(Mix_Chunk* chunk, bool loop) {
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    // The owner list grows with the channels, since it is indexed by channel and its length is the
    // channel count. With 256 busy, the sound is dropped with a warning.
    if (channel < 0 && channelCount() < kMostChannels) {
        // Every channel is busy: make more rather than cut a sound short.
        channelOwners_.resize(Mix_AllocateChannels(channelCount() * 2), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    if (channel < 0) {
        LogWarning(std::string("Sound not played: ") + Mix_GetError());
    }
    return channel;
}

// The owner test is needed because channels are reused: if voice 5 ended on channel 3 and voice 9
// now plays there, the channel is busy but voice 5 is over. SDL_mixer reports a paused channel as
// playing, so paused voices stay active.
const SdlMixer::Voice* SdlMixer::Find(VoiceId voice) const {
    auto found = voices_.find(voice);
    if (found == voices_.end() || channelOwners_[found->second.channel] != voice ||
        Mix_Playing(found->second.channel) == 0) {
        return nullptr;
    }
    return &found->second;
}

SdlMixer::Voice* SdlMixer::Find(VoiceId voice) {
    return const_cast<Voice*>(static_cast<const SdlMixer*>(this)->Find(voice));
}

void SdlMixer::Stop(VoiceId voice) {
    if (Voice* found = Find(voice)) {
        Mix_HaltChannel(found->channel);
    }
    // Erased after the halt, because the pointer found above points into this map.
    voices_.erase(voice);
}

void SdlMixer::Pause(VoiceId voice) {
    if (Voice* found = Find(voice)) {
        Mix_Pause(found->channel);
        found->paused = true;
    }
}

void SdlMixer::Resume(VoiceId voice) {
    if (Voice* found = Find(voice)) {
        Mix_Resume(found->channel);
        found->paused = false;
    }
}

void SdlMixer::SetVolume(VoiceId voice, float volume) {
    if (Voice* found = Find(voice)) {
        Mix_Volume(found->channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }
}

bool SdlMixer::IsActive(VoiceId voice) const {
    return Find(voice) != nullptr;
}

double SdlMixer::Position(VoiceId voice) const {
    const Voice* found = Find(voice);
    if (found == nullptr) {
        return 0.0;
    }
    double length = found->clip->length();
    // For a 2 s loop, an accumulated 5 s gives position 1. A zero length must not reach fmod,
    // which would return NaN; the minimum below then gives 0.
    if (found->loop && length > 0.0) {
        return std::fmod(found->position, length);
    }
    return std::min(found->position, length);
}

void SdlMixer::Update(double realNow) {
    // A clock that went backwards belongs to a fresh world: count from there.
    double elapsed = lastUpdate_ && realNow >= *lastUpdate_ ? realNow - *lastUpdate_ : 0.0;
    // The first call has no earlier time and so adds nothing; it only sets the starting point.
    lastUpdate_ = realNow;
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (Find(it->first) == nullptr) {
            it = voices_.erase(it);
            continue;
        }
        if (!it->second.paused) {
            it->second.position += elapsed;
        }
        ++it;
    }
}

}  // namespace engine
