#pragma once

#include <SDL.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "engine/backends/sdl/RecentlyUsedCache.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/core/Vec2.h"

namespace engine {

// Pictures (assets/pictures/<name>.svg) rasterised at the size they are drawn at, as textures
// of one renderer. A picture is rasterised at exactly the size it is first drawn at, so that the
// renderer copies it without scaling as long as it keeps that size. At any other size it is
// rasterised at a size rounded up to steps of about 9 %, so a picture drawn a little larger or
// smaller each frame (a punch-scale tween) reuses a few textures instead of making a new one
// every frame; such a texture is never smaller than its drawing. Textures left unused for a
// while are released.
class PictureCache {
  public:
    explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

    // The picture for drawing at least `pixelSize` large; none when it cannot be read (logged
    // once per picture).
    SDL_Texture* Get(const std::string& name, Vec2 nativeSize, Vec2 pixelSize);
    // The pixels (RGBA32) of the picture Get gives for the same sizes, kept from the first ask;
    // none when it cannot be read.
    const SDL_Surface* Pixels(const std::string& name, Vec2 nativeSize, Vec2 pixelSize);
    // Whether the texture Get gives for the same sizes has no pixel that lets anything through.
    bool IsOpaque(const std::string& name, Vec2 nativeSize, Vec2 pixelSize);
    // The picture rasterised `width` pixels wide (height keeps its proportions); none when it
    // cannot be read.
    static SurfacePtr Rasterise(const std::string& name, int width);

    // Counts a drawn frame and releases what has not been drawn for a while.
    void EndFrame() {
        textures_.EndFrame();
        pixels_.EndFrame();
    }
    size_t textureCount() const { return textures_.size(); }

  private:
    struct Key {
        std::string name;
        bool stepped = false;  // `size` is a size step, or else the exact width
        int size = 0;
        // Spelled out: the browser build's standard library cannot compare strings three ways.
        bool operator<(const Key& other) const {
            return std::tie(name, stepped, size) < std::tie(other.name, other.stepped, other.size);
        }
    };

    // The key for drawing `pixelSize` large, and the width to rasterise at; none when the picture
    // is known to be unreadable or has no size.
    std::optional<std::pair<Key, int>> KeyFor(const std::string& name, Vec2 nativeSize,
                                              Vec2 pixelSize);
    SDL_Texture* Create(const std::string& name, int width, bool& opaque);

    SDL_Renderer* renderer_;
    struct Texture {
        TexturePtr texture;
        bool opaque = false;
    };
    RecentlyUsedCache<Key, Texture> textures_;
    RecentlyUsedCache<Key, SurfacePtr> pixels_;
    std::set<std::string> unreadable_;
    std::map<std::string, int> firstWidths_;  // the exact width each picture was first drawn at
};

}  // namespace engine
