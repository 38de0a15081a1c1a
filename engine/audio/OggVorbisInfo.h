#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {

// What an Ogg Vorbis file tells about its length without decoding it: the sample rate from the
// identification header and the sample count from the granule position of the stream's last page.
struct OggVorbisInfo {
    int sampleRate = 0;
    int64_t sampleCount = 0;

    // Throws std::runtime_error naming what is wrong when the file cannot be read or is not a
    // well-formed Ogg Vorbis stream.
    static OggVorbisInfo Read(const std::filesystem::path& path);
};

}  // namespace engine
