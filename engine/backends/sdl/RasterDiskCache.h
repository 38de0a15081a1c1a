#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

#include "engine/backends/sdl/SdlHandles.h"

namespace engine {

// Rasterised pictures kept on disk between runs, so that a second start rasterises nothing. An
// entry is keyed by the picture file's content and the width it was rasterised at, and carries a
// checksum of its pixels: an entry that is short, damaged, of another size, or not a regular file
// is never used; the picture is rasterised again and the entry written anew (to a temporary file
// renamed into place, so a reader never sees half an entry).
class RasterDiskCache {
  public:
    // $XDG_CACHE_HOME/homeward, falling back to ~/.cache/homeward; off when neither is known.
    static RasterDiskCache& ForUser();

    // Keeps its entries in `folder` (made when first needed); an empty path turns the cache off.
    explicit RasterDiskCache(std::filesystem::path folder);

    // The picture whose file holds `content`, `width` pixels wide: from the cache, or else made by
    // `rasterise` and kept. None when `rasterise` gives none.
    SurfacePtr Get(std::string_view content, int width,
                   const std::function<SurfacePtr()>& rasterise);

    const std::filesystem::path& folder() const { return folder_; }
    // How many pictures Get had to rasterise (a miss or an entry it could not use).
    uint64_t rasterised() const { return rasterised_; }

  private:
    std::filesystem::path EntryPath(std::string_view content, int width) const;
    SurfacePtr Read(const std::filesystem::path& entry, int width) const;
    void Write(const std::filesystem::path& entry, SDL_Surface& picture) const;

    std::filesystem::path folder_;
    uint64_t rasterised_ = 0;
};

}  // namespace engine
