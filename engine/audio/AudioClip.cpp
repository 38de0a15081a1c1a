#include "engine/audio/AudioClip.h"

#include <map>
#include <stdexcept>

#include "engine/audio/OggVorbisInfo.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {
// Keyed by the file, so clips of two asset folders never mix.
std::map<std::filesystem::path, AudioClipPtr>& Cache() {
    static std::map<std::filesystem::path, AudioClipPtr> cache;
    return cache;
}
}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path path, int frequency, int64_t samples)
    : name_(std::move(name)), path_(std::move(path)), frequency_(frequency), samples_(samples) {
    if (frequency_ <= 0 || samples_ < 0) {
        throw std::invalid_argument("an audio clip needs a positive frequency and a sample count");
    }
}

AudioClipPtr AudioClip::Load(const std::string& name) {
    std::optional<std::filesystem::path> path = Resources::Locate("sounds/" + name, ".ogg");
    if (!path) {
        LogError("No sound file for the clip '" + name + "' (sounds/" + name + ".ogg)");
        return nullptr;
    }
    auto& cache = Cache();
    if (auto found = cache.find(*path); found != cache.end()) {
        return found->second;
    }
    try {
        OggVorbisInfo info = OggVorbisInfo::Read(*path);
        auto clip =
            std::make_shared<const AudioClip>(name, *path, info.sampleRate, info.sampleCount);
        cache.emplace(*path, clip);
        return clip;
    } catch (const std::exception& error) {
        LogError("Cannot read the clip '" + name + "' from " + path->string() + ": " +
                 error.what());
        return nullptr;
    }
}

}  // namespace engine
