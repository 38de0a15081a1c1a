/*
 * Turns SVG pictures into textures and RGBA pixel copies at the width they are needed. Get and
 * Pixels both go through KeyFor, which picks a cache key and a width, and on a miss the SVG is
 * read and rasterised by way of the disk cache. Both caches rely on the same recorded first
 * widths, so equal sizes lead to equal keys in either. A name that Create fails on goes into
 * unreadable_, after which KeyFor refuses it at every size.
 */
#include "engine/backends/sdl/PictureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/backends/sdl/RasterDiskCache.h"
#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {
constexpr float kStepsPerDoubling = 8.0f;
constexpr float kLargestPictureSide = 4096.0f;

// The smallest size step at least `scale` (a factor of the native size).
int StepFor(float scale) {
    // Scale 1.3 gives 3.03 and so step 4, a factor of 1.414. The small subtraction keeps a scale
    // that already sits on a step from being pushed to the next one by rounding noise. `scale`
    // must be above zero, which KeyFor's clamp sees to.
    return static_cast<int>(std::ceil(std::log2(scale) * kStepsPerDoubling - 1e-4f));
}

float ScaleOfStep(int step) {
    return std::exp2(static_cast<float>(step) / kStepsPerDoubling);
}

bool AllOpaque(SDL_Surface& picture) {
    // RGBA32 puts alpha in the fourth byte on either byte order. When the conversion fails, the
    // picture counts as not opaque.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(&picture, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        return false;
    }
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            if (row[x * 4 + 3] != 255) {
                return false;
            }
        }
    }
    return true;
}
}  // namespace

std::optional<std::pair<PictureCache::Key, int>> PictureCache::KeyFor(const std::string& name,
                                                                      Vec2 nativeSize,
                                                                      Vec2 pixelSize) {
    if (unreadable_.count(name) != 0 || nativeSize.x <= 0.0f || nativeSize.y <= 0.0f) {
        return std::nullopt;
    }
    float largest = std::max(nativeSize.x, nativeSize.y);
    // The larger ratio wins so that the texture covers the drawing on both axes: 100 x 50 drawn at
    // 150 x 100 gives 2, not 1.5.
    float scale = std::max(pixelSize.x / nativeSize.x, pixelSize.y / nativeSize.y);
    scale = std::clamp(scale, 1.0f / largest, kLargestPictureSide / largest);
    int exact = std::max(1, static_cast<int>(std::lround(nativeSize.x * scale)));
    // try_emplace leaves an earlier width in place, so a picture that returns to its first size
    // gets its exact key back.
    auto [first, isFirst] = firstWidths_.try_emplace(name, exact);
    if (isFirst || first->second == exact) {
        return std::make_pair(Key{name, false, exact}, exact);
    }
    int step = StepFor(scale);
    // With a native width of 100 and unchanged proportions, drawn widths from 130 to 141 share
    // step 4 and one texture 142 wide.
    int width = std::max(1, static_cast<int>(std::ceil(nativeSize.x * ScaleOfStep(step))));
    return std::make_pair(Key{name, true, step}, width);
}

SDL_Texture* PictureCache::Get(const std::string& name, Vec2 nativeSize, Vec2 pixelSize) {
    auto key = KeyFor(name, nativeSize, pixelSize);
    if (!key) {
        return nullptr;
    }
    if (Texture* cached = textures_.Find(key->first)) {
        return cached->texture.get();
    }
    bool opaque = false;
    SDL_Texture* texture = Create(name, key->second, opaque);
    if (texture == nullptr) {
        return nullptr;
    }
    return textures_.Add(std::move(key->first), Texture{TexturePtr(texture), opaque}).texture.get();
}

bool PictureCache::IsOpaque(const std::string& name, Vec2 nativeSize, Vec2 pixelSize) {
    if (Get(name, nativeSize, pixelSize) == nullptr) {
        return false;
    }
    // Get has just succeeded, so KeyFor yields the same key again and the entry is present;
    // neither result needs a check.
    return textures_.Find(KeyFor(name, nativeSize, pixelSize)->first)->opaque;
}

const SDL_Surface* PictureCache::Pixels(const std::string& name, Vec2 nativeSize, Vec2 pixelSize) {
    auto key = KeyFor(name, nativeSize, pixelSize);
    if (!key) {
        return nullptr;
    }
    if (SurfacePtr* cached = pixels_.Find(key->first)) {
        return cached->get();
    }
    SurfacePtr picture = Rasterise(name, key->second);
    if (!picture) {
        return nullptr;
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return rgba ? pixels_.Add(std::move(key->first), std::move(rgba)).get() : nullptr;
}

SurfacePtr PictureCache::Rasterise(const std::string& name, int width) {
    auto path = Resources::Locate("pictures/" + name, ".svg");
    if (!path) {
        SDL_SetError("no file pictures/%s.svg in %s", name.c_str(), Resources::Root().c_str());
        return nullptr;
    }
    std::ifstream file(*path, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // A failed open sets failbit without eofbit. The message set here is what Create logs through
    // SDL_GetError.
    if (!file && !file.eof()) {
        SDL_SetError("cannot read %s", path->c_str());
        return nullptr;
    }
    return RasterDiskCache::ForUser().Get(content, width, [&content, width] {
        SDL_RWops* memory = SDL_RWFromConstMem(content.data(), static_cast<int>(content.size()));
        if (memory == nullptr) {
            return SurfacePtr();
        }
        // Height 0 lets SDL_image derive the height from the proportions. The source stays open
        // after loading, hence the SDL_RWclose.
        SurfacePtr surface(IMG_LoadSizedSVG_RW(memory, width, 0));
        SDL_RWclose(memory);
        return surface;
    });
}

SDL_Texture* PictureCache::Create(const std::string& name, int width, bool& opaque) {
    SurfacePtr surface = Rasterise(name, width);
    opaque = surface && AllOpaque(*surface);
    SDL_Texture* texture =
        surface ? SDL_CreateTextureFromSurface(renderer_, surface.get()) : nullptr;
    if (texture == nullptr) {
        unreadable_.insert(name);
        LogWarning("Picture '" + name + "' cannot be drawn: " + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

}  // namespace engine
