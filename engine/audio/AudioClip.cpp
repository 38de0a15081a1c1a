#include "engine/audio/AudioClip.h"

#include <map>
#include <stdexcept>
#include <unordered_map>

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

// The clips found by name in one assets folder, so a clip asked for again costs no look at the
// file system; forgotten when the folder changes. Names that found no clip are not kept.
struct ClipsByName {
    std::string root;
    std::unordered_map<std::string, AudioClipPtr> clips;
};

std::unordered_map<std::string, AudioClipPtr>& ClipsOfCurrentRoot() {
    static ClipsByName byName;
    const std::string& root = Resources::Root().native();
    if (byName.root != root) {
        byName.root = root;
        byName.clips.clear();
    }
    return byName.clips;
}

AudioClipPtr LoadFromFile(const std::string& name) {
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
}  // namespace

AudioClip::AudioClip(std::string name, std::filesystem::path path, int frequency, int64_t samples)
    : name_(std::move(name)), path_(std::move(path)), frequency_(frequency), samples_(samples) {
    if (frequency_ <= 0 || samples_ < 0) {
        throw std::invalid_argument("an audio clip needs a positive frequency and a sample count");
    }
}

AudioClipPtr AudioClip::Load(const std::string& name) {
    auto& clips = ClipsOfCurrentRoot();
    if (auto found = clips.find(name); found != clips.end()) {
        return found->second;
    }
    AudioClipPtr clip = LoadFromFile(name);
    if (clip) {
        clips.emplace(name, clip);
    }
    return clip;
}

}  // namespace engine
