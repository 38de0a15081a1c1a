#include "engine/backends/sdl/TurnedPicturePainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::lround(value * 255.0f));
}

bool SameQuad(const PixelQuad& a, const PixelQuad& b) {
    return std::memcmp(a.corners, b.corners, sizeof a.corners) == 0;
}

// The whole pixels the quad touches, within the clip.
SDL_Rect Bounds(const PixelQuad& quad, const SDL_Rect& clip) {
    float left = quad.corners[0].x, right = left, top = quad.corners[0].y, bottom = top;
    for (const SDL_FPoint& corner : quad.corners) {
        left = std::min(left, corner.x);
        right = std::max(right, corner.x);
        top = std::min(top, corner.y);
        bottom = std::max(bottom, corner.y);
    }
    int x0 = std::max(clip.x, static_cast<int>(std::floor(left)));
    int y0 = std::max(clip.y, static_cast<int>(std::floor(top)));
    int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(right)));
    int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(bottom)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Where a target pixel centre falls in the picture, as fractions of its width and height: the
// quad's top-left corner is (0, 0), its top-right (1, 0), its bottom-left (0, 1).
struct InverseMap {
    float originX, originY;
    float uPerX, uPerY, vPerX, vPerY;

    static bool Of(const PixelQuad& quad, InverseMap& map) {
        const SDL_FPoint* c = quad.corners;
        float ax = c[2].x - c[1].x, ay = c[2].y - c[1].y;  // across
        float dx = c[0].x - c[1].x, dy = c[0].y - c[1].y;  // down
        float det = ax * dy - ay * dx;
        if (std::abs(det) < 1e-6f) {
            return false;
        }
        map = {c[1].x, c[1].y, dy / det, -dx / det, -ay / det, ax / det};
        return true;
    }
};

// The span [from, to) of x along a row where start + x * step stays within [0, 1).
void Narrow(float start, float step, int width, int& from, int& to) {
    if (std::abs(step) < 1e-12f) {
        if (start < 0.0f || start >= 1.0f) {
            to = from;
        }
        return;
    }
    float a = (0.0f - start) / step, b = (1.0f - start) / step;
    if (a > b) {
        std::swap(a, b);
    }
    from = std::max(from, static_cast<int>(std::ceil(a)));
    to = std::min(to, std::min(width, static_cast<int>(std::ceil(b))));
}

// A row of nearest samples stepping through the picture in 16.16 fixed point.
void NearestRow(const SDL_Surface& picture, float u, float v, float uStep, float vStep, Uint32* out,
                int count) {
    constexpr float kOne = 65536.0f;
    auto fixed = [](double value) { return static_cast<int64_t>(std::floor(value)); };
    int64_t x = fixed(static_cast<double>(u) * picture.w * kOne);
    int64_t y = fixed(static_cast<double>(v) * picture.h * kOne);
    int64_t dx = fixed(static_cast<double>(uStep) * picture.w * kOne);
    int64_t dy = fixed(static_cast<double>(vStep) * picture.h * kOne);
    const int64_t lastX = picture.w - 1, lastY = picture.h - 1;
    const auto* pixels = static_cast<const Uint8*>(picture.pixels);
    for (int i = 0; i < count; ++i, x += dx, y += dy) {
        int64_t column = std::clamp<int64_t>(x >> 16, 0, lastX);
        int64_t row = std::clamp<int64_t>(y >> 16, 0, lastY);
        std::memcpy(out + i, pixels + row * picture.pitch + column * 4, 4);
    }
}

// Bilinear, weighting each neighbour's colour by its alpha so transparent edges keep no fringe.
Uint32 Smooth(const SDL_Surface& picture, float u, float v) {
    float fx = u * static_cast<float>(picture.w) - 0.5f;
    float fy = v * static_cast<float>(picture.h) - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    float sum[4] = {0, 0, 0, 0};
    for (int j = 0; j < 2; ++j) {
        int y = std::clamp(y0 + j, 0, picture.h - 1);
        const auto* row = static_cast<const Uint8*>(picture.pixels) + y * picture.pitch;
        for (int i = 0; i < 2; ++i) {
            int x = std::clamp(x0 + i, 0, picture.w - 1);
            const Uint8* p = row + x * 4;
            float weight = (i ? tx : 1.0f - tx) * (j ? ty : 1.0f - ty) * p[3];
            sum[0] += p[0] * weight;
            sum[1] += p[1] * weight;
            sum[2] += p[2] * weight;
            sum[3] += weight;
        }
    }
    if (sum[3] <= 0.0f) {
        return 0;
    }
    Uint8 out[4] = {static_cast<Uint8>(sum[0] / sum[3] + 0.5f),
                    static_cast<Uint8>(sum[1] / sum[3] + 0.5f),
                    static_cast<Uint8>(sum[2] / sum[3] + 0.5f),
                    static_cast<Uint8>(std::min(255.0f, sum[3] + 0.5f))};
    Uint32 pixel;
    std::memcpy(&pixel, out, 4);
    return pixel;
}
}  // namespace

bool TurnedPicturePainter::Draw(const std::string& key, const SDL_Surface& picture,
                                const PixelQuad& quad, Color color, bool still) {
    if (picture.format->format != SDL_PIXELFORMAT_RGBA32 || picture.w <= 0 || picture.h <= 0) {
        return false;
    }
    Copy* copy = copies_.Find(key);
    if (copy == nullptr) {
        copy = &copies_.Add(key, Copy{});
    }
    bool standsStill = copy->texture && copy->picture == &picture && SameQuad(copy->quad, quad);
    if (!standsStill || !copy->smooth) {
        // A copy that stood still since the last frame is redone smoothly, once.
        if (!Fill(*copy, picture, quad, standsStill || still)) {
            return false;
        }
    }
    if (copy->area.w == 0 || copy->area.h == 0) {
        return true;
    }
    Color clamped = color.Clamped();
    SDL_SetTextureColorMod(copy->texture.get(), Channel(clamped.r), Channel(clamped.g),
                           Channel(clamped.b));
    SDL_SetTextureAlphaMod(copy->texture.get(), Channel(clamped.a));
    SDL_Rect source{0, 0, copy->area.w, copy->area.h};
    return SDL_RenderCopy(renderer_, copy->texture.get(), &source, &copy->area) == 0;
}

bool TurnedPicturePainter::Fill(Copy& copy, const SDL_Surface& picture, const PixelQuad& quad,
                                bool smooth) {
    InverseMap map;
    if (!InverseMap::Of(quad, map)) {
        return false;
    }
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    if (SDL_RectEmpty(&clip)) {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        clip = {0, 0, width, height};
    }
    SDL_Rect area = Bounds(quad, clip);
    copy.area = area;
    copy.quad = quad;
    copy.picture = &picture;
    copy.smooth = smooth;
    if (area.w == 0 || area.h == 0) {
        return true;
    }
    if (!copy.texture || copy.width < area.w || copy.height < area.h) {
        copy.width = std::max(copy.width, area.w);
        copy.height = std::max(copy.height, area.h);
        copy.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STREAMING, copy.width, copy.height));
        if (!copy.texture) {
            return false;
        }
        SDL_SetTextureBlendMode(copy.texture.get(), SDL_BLENDMODE_BLEND);
    }
    void* pixels = nullptr;
    int pitch = 0;
    SDL_Rect locked{0, 0, area.w, area.h};
    if (SDL_LockTexture(copy.texture.get(), &locked, &pixels, &pitch) != 0) {
        return false;
    }
    for (int row = 0; row < area.h; ++row) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + row * pitch);
        float px = static_cast<float>(area.x) + 0.5f - map.originX;
        float py = static_cast<float>(area.y + row) + 0.5f - map.originY;
        float u = map.uPerX * px + map.uPerY * py;
        float v = map.vPerX * px + map.vPerY * py;
        int from = 0, to = area.w;
        Narrow(u, map.uPerX, area.w, from, to);
        Narrow(v, map.vPerX, area.w, from, to);
        from = std::min(from, area.w);
        to = std::max(to, from);
        std::fill(out, out + from, 0u);
        if (smooth) {
            for (int x = from; x < to; ++x) {
                out[x] = Smooth(picture, u + map.uPerX * static_cast<float>(x),
                                v + map.vPerX * static_cast<float>(x));
            }
        } else {
            NearestRow(picture, u + map.uPerX * static_cast<float>(from),
                       v + map.vPerX * static_cast<float>(from), map.uPerX, map.vPerX, out + from,
                       to - from);
        }
        std::fill(out + to, out + area.w, 0u);
    }
    SDL_UnlockTexture(copy.texture.get());
    return true;
}

}  // namespace engine
