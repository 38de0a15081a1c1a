/*
 * Finds the sample rate and length of an Ogg Vorbis file without decoding any sound. The first
 * page must hold the Vorbis identification; after it only page headers are read and the bodies
 * skipped, and the last sample position seen gives the length. Each helper leaves the stream where
 * the next one has to start, so every header must be followed by reading or skipping its body.
 * Malformed input ends in a runtime_error.
 */
#include "engine/audio/OggVorbisInfo.h"

#include <array>
#include <cstring>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

namespace {
// The fixed part of a header. Its last byte tells how many segment lengths follow.
constexpr size_t kPageHeaderSize = 27;
constexpr size_t kIdentificationSize = 30;
constexpr uint8_t kFirstPageOfStream = 0x02;
constexpr int64_t kNoGranule = -1;  // a page on which no packet ends

struct PageHeader {
    uint8_t flags = 0;
    int64_t granule = kNoGranule;
    uint32_t serial = 0;
    size_t bodySize = 0;
};

// Goes from the last byte down, so the bytes 0x44 0xAC give 0xAC44, which is 44100. The result has
// room for at most 8 bytes.
uint64_t ReadLittleEndian(const uint8_t* bytes, size_t count) {
    uint64_t value = 0;
    for (size_t i = count; i-- > 0;) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

// Reads the next page header and its segment table; false at a clean end of file.
bool ReadPageHeader(std::istream& in, PageHeader& page) {
    std::array<uint8_t, kPageHeaderSize> header{};
    in.read(reinterpret_cast<char*>(header.data()), header.size());
    // No byte at all means the file ended between two pages; a partly read header is an error
    // instead.
    if (in.gcount() == 0) {
        return false;
    }
    if (static_cast<size_t>(in.gcount()) != header.size() ||
        std::memcmp(header.data(), "OggS", 4) != 0 || header[4] != 0) {
        throw std::runtime_error("not an Ogg page where one should start");
    }
    page.flags = header[5];
    // Eight bytes of 0xFF become -1, which is kNoGranule.
    page.granule = static_cast<int64_t>(ReadLittleEndian(&header[6], 8));
    page.serial = static_cast<uint32_t>(ReadLittleEndian(&header[14], 4));
    std::vector<uint8_t> segments(header[26]);
    in.read(reinterpret_cast<char*>(segments.data()),
            static_cast<std::streamsize>(segments.size()));
    if (static_cast<size_t>(in.gcount()) != segments.size()) {
        throw std::runtime_error("truncated page header");
    }
    // Segment lengths of 255, 255 and 40 make a body of 550 bytes. A page has at most 255 segments
    // of at most 255 bytes, so the sum stays small.
    page.bodySize = std::accumulate(segments.begin(), segments.end(), size_t{0});
    return true;
}

std::vector<uint8_t> ReadBody(std::istream& in, size_t size) {
    std::vector<uint8_t> body(size);
    in.read(reinterpret_cast<char*>(body.data()), static_cast<std::streamsize>(size));
    if (static_cast<size_t>(in.gcount()) != size) {
        throw std::runtime_error("truncated page");
    }
    return body;
}

void SkipBody(std::istream& in, size_t size, uintmax_t fileSize) {
    auto bodyStart = static_cast<uintmax_t>(in.tellg());
    // Seeking past the end of a file need not fail, and the next header read would then look like
    // a clean end. Comparing with the file size catches a last page that was cut short.
    if (bodyStart + size > fileSize) {
        throw std::runtime_error("truncated page");
    }
    in.seekg(static_cast<std::streamoff>(size), std::ios::cur);
}

void ReadIdentification(const std::vector<uint8_t>& packet, OggVorbisInfo& info) {
    // The size is tested first, so the fixed offsets read below lie inside the packet.
    if (packet.size() < kIdentificationSize || packet[0] != 0x01 ||
        std::memcmp(&packet[1], "vorbis", 6) != 0) {
        throw std::runtime_error("no Vorbis identification header");
    }
    if (ReadLittleEndian(&packet[7], 4) != 0) {
        throw std::runtime_error("unknown Vorbis version");
    }
    const uint8_t channels = packet[11];
    info.sampleRate = static_cast<int>(ReadLittleEndian(&packet[12], 4));
    // A rate too large for an int turns negative in the conversion and is refused here too.
    if (channels == 0 || info.sampleRate <= 0) {
        throw std::runtime_error("no channels or no sample rate");
    }
}
}  // namespace

OggVorbisInfo OggVorbisInfo::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::error_code error;
    const uintmax_t fileSize = std::filesystem::file_size(path, error);
    // The error code keeps file_size from throwing its own exception, so both failures give the
    // same message.
    if (!in || error) {
        throw std::runtime_error("cannot open the file");
    }
    PageHeader page;
    if (!ReadPageHeader(in, page) || (page.flags & kFirstPageOfStream) == 0) {
        throw std::runtime_error("the file does not begin a stream");
    }
    OggVorbisInfo info;
    ReadIdentification(ReadBody(in, page.bodySize), info);
    const uint32_t vorbisSerial = page.serial;
    int64_t lastGranule = kNoGranule;
    while (ReadPageHeader(in, page)) {
        SkipBody(in, page.bodySize, fileSize);
        // Pages of other streams in the same file count their own positions, so only the serial of
        // the first page is followed. Pages on which no packet ends leave the last known position
        // in place.
        if (page.serial == vorbisSerial && page.granule != kNoGranule) {
            lastGranule = page.granule;
        }
    }
    if (lastGranule < 0) {
        throw std::runtime_error("no page with a sample position");
    }
    // The last position is taken as the total: 88200 at a rate of 44100 means two seconds.
    info.sampleCount = lastGranule;
    return info;
}

}  // namespace engine
