/*
 * Stores rasterised pictures as files made of a fixed header and tightly packed RGBA32 rows. Get
 * derives the file name from content and width, tries Read, and otherwise calls the given function
 * and passes its result to Write. A file that cannot be read or written is not reported to the
 * caller: Read gives none and Write gives up quietly, at the cost of rasterising again.
 */
#include "engine/backends/sdl/RasterDiskCache.h"

#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

namespace engine {

namespace {
constexpr std::array<char, 8> kMagic{'H', 'W', 'R', 'A', 'S', 'T', '1', '\n'};
constexpr uint32_t kLargestCachedSide = 8192;

// Written and read as raw memory, so field order, sizes and the machine's byte order are part of
// the file format. A change here needs a new kMagic, or old files would be read with the new
// layout.
struct EntryHeader {
    std::array<char, 8> magic = kMagic;
    uint32_t width = 0;
    uint32_t height = 0;
    uint64_t pixelSum = 0;
};

// Serves both file names and pixel checksums, so changing it makes existing entries unusable. The
// hash relies on unsigned multiplication wrapping at 64 bits.
uint64_t Fnv1a(const void* data, size_t size, uint64_t hash = 1469598103934665603ull) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    return hash;
}

std::string Hex(uint64_t value) {
    static const char* const kDigits = "0123456789abcdef";
    std::string text(16, '0');
    // Fills from the last digit back and keeps leading zeros: 255 becomes fourteen zeros and ff.
    for (int i = 15; i >= 0; --i, value >>= 4) {
        text[static_cast<size_t>(i)] = kDigits[value & 0xf];
    }
    return text;
}

std::filesystem::path UserCacheFolder() {
    const char* cacheHome = std::getenv("XDG_CACHE_HOME");
    // A relative path is ignored, since it would depend on the working directory.
    if (cacheHome != nullptr && cacheHome[0] == '/') {
        return std::filesystem::path(cacheHome) / "homeward";
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') {
        return std::filesystem::path(home) / ".cache" / "homeward";
    }
    return {};
}
}  // namespace

RasterDiskCache& RasterDiskCache::ForUser() {
    // Built on the first call, so later changes to the environment variables have no effect.
    static RasterDiskCache cache(UserCacheFolder());
    return cache;
}

RasterDiskCache::RasterDiskCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

SurfacePtr RasterDiskCache::Get(std::string_view content, int width,
                                const std::function<SurfacePtr()>& rasterise) {
    std::filesystem::path entry = EntryPath(content, width);
    if (!entry.empty()) {
        if (SurfacePtr kept = Read(entry, width)) {
            return kept;
        }
    }
    ++rasterised_;
    SurfacePtr picture = rasterise();
    if (picture && !entry.empty()) {
        Write(entry, *picture);
    }
    return picture;
}

std::filesystem::path RasterDiskCache::EntryPath(std::string_view content, int width) const {
    if (folder_.empty() || width <= 0) {
        return {};
    }
    // 1200 bytes of content at width 142 give sixteen hex digits followed by -1200-142.raster.
    return folder_ / (Hex(Fnv1a(content.data(), content.size())) + "-" +
                      std::to_string(content.size()) + "-" + std::to_string(width) + ".raster");
}

SurfacePtr RasterDiskCache::Read(const std::filesystem::path& entry, int width) const {
    std::error_code error;
    // symlink_status looks at the link itself, so a symbolic link is refused even when it points
    // to a regular file.
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(entry, error))) {
        return nullptr;
    }
    std::ifstream file(entry, std::ios::binary);
    EntryHeader header;
    // The sides are checked before they size the buffer, which bounds it to 8192 x 8192 x 4 bytes,
    // or 256 MiB.
    if (!file.read(reinterpret_cast<char*>(&header), sizeof header) || header.magic != kMagic ||
        header.width != static_cast<uint32_t>(width) || header.height == 0 ||
        header.height > kLargestCachedSide || header.width > kLargestCachedSide) {
        return nullptr;
    }
    size_t rowBytes = static_cast<size_t>(header.width) * 4;
    std::vector<char> pixels(rowBytes * header.height);
    // The peek refuses a file with bytes left over after the pixels.
    if (!file.read(pixels.data(), static_cast<std::streamsize>(pixels.size())) ||
        file.peek() != std::ifstream::traits_type::eof() ||
        Fnv1a(pixels.data(), pixels.size()) != header.pixelSum) {
        return nullptr;
    }
    SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(header.width),
                                                      static_cast<int>(header.height), 32,
                                                      SDL_PIXELFORMAT_RGBA32));
    if (!picture) {
        return nullptr;
    }
    for (uint32_t row = 0; row < header.height; ++row) {
        // Copied row by row because the surface's pitch may be larger than a packed row.
        std::memcpy(static_cast<char*>(picture->pixels) + row * static_cast<size_t>(picture->pitch),
                    pixels.data() + row * rowBytes, rowBytes);
    }
    return picture;
}

void RasterDiskCache::Write(const std::filesystem::path& entry, SDL_Surface& picture) const {
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error) {
        return;
    }
    size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
    std::vector<char> pixels(rowBytes * static_cast<size_t>(rgba->h));
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(pixels.data() + static_cast<size_t>(row) * rowBytes,
                    static_cast<const char*>(rgba->pixels) + row * static_cast<size_t>(rgba->pitch),
                    rowBytes);
    }
    EntryHeader header;
    header.width = static_cast<uint32_t>(rgba->w);
    header.height = static_cast<uint32_t>(rgba->h);
    header.pixelSum = Fnv1a(pixels.data(), pixels.size());
    // A name of its own per process and entry, so two games starting at once never mix writes.
    std::filesystem::path temporary = entry.string() + "." + std::to_string(::getpid()) + ".part";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(&header), sizeof header);
        file.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
        // Flushing brings out write errors before the rename, so a file that failed to write never
        // takes the entry's name.
        if (!file.flush()) {
            file.close();
            std::filesystem::remove(temporary, error);
            return;
        }
    }
    // The stream is closed by now, at the end of its block. Renaming replaces an older entry of
    // that name in one step.
    std::filesystem::rename(temporary, entry, error);
    if (error) {
        std::filesystem::remove(temporary, error);
    }
}

}  // namespace engine
