#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class AudioClip;
// Clips are shared, immutable assets: every holder of one keeps it alive.
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound by name: the file it plays from and its length.
class AudioClip {
  public:
    AudioClip(std::string name, std::filesystem::path path, int frequency, int64_t samples);

    // The clip for assets/sounds/<name>.ogg, read once and then shared. A missing or unreadable
    // file is logged as an error and gives none.
    static AudioClipPtr Load(const std::string& name);

    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }
    int frequency() const { return frequency_; }
    int64_t samples() const { return samples_; }
    // Seconds.
    float length() const { return static_cast<float>(static_cast<double>(samples_) / frequency_); }

  private:
    std::string name_;
    std::filesystem::path path_;
    int frequency_;
    int64_t samples_;
};

}  // namespace engine
