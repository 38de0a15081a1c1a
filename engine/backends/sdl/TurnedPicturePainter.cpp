/*
 * Turns a picture on the CPU into a texture the size of its visible part, then copies that texture
 * to the renderer. Draw decides whether the copy kept under a key can be used again, must follow a
 * move or is due for smooth sampling. Fill does the work: it inverts the quad, finds the columns
 * of each row that can show something, and samples only those. Rows are walked in target pixels
 * and mapped back into the picture, so every target pixel in the copy gets exactly one value.
 * Sampling reads raw bytes in R, G, B, A order, which is why Draw turns away other formats first.
 */
#include "engine/backends/sdl/TurnedPicturePainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/backends/sdl/TextureTint.h"

namespace engine {

namespace {
// Compares bit for bit, so the smallest change in a corner counts as a move.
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
    // Left and top round down, right and bottom round up and are exclusive: a quad from 10.3 to
    // 20.2 gets x0 = 10, x1 = 21 and a width of 11. A quad wholly outside the clip gets a size of
    // 0, never a negative one.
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

    // Solves for the two edge vectors leaving the top-left corner; corners[3] is not read, so the
    // quad is taken to be a parallelogram. An upright 200 × 100 quad has det = 200 * 100 = 20000,
    // giving uPerX = 100 / 20000 = 1/200 and vPerY = 200 / 20000 = 1/100. A mirrored quad has a
    // negative det and still works; one with almost no area has no inverse and gives false.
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
    // The value hardly changes along the row, so the row is kept or dropped as a whole, and the
    // division below is avoided.
    if (std::abs(step) < 1e-12f) {
        if (start < 0.0f || start >= 1.0f) {
            to = from;
        }
        return;
    }
    // Start -0.5 with step 0.25 gives a = 2 and b = 6, so columns 2 to 5 stay. A falling value
    // reaches 1 before 0, hence the swap. The span is only ever narrowed, so calls can be chained;
    // `from` may pass `to` until Span puts them in order.
    float a = (0.0f - start) / step, b = (1.0f - start) / step;
    if (a > b) {
        std::swap(a, b);
    }
    from = std::max(from, static_cast<int>(std::ceil(a)));
    to = std::min(to, std::min(width, static_cast<int>(std::ceil(b))));
}

// The span [from, to) of x along a row where start + x * step stays within [low, high).
void NarrowTo(float start, float step, float low, float high, int width, int& from, int& to) {
    // Rescales [low, high) to [0, 1); high must be greater than low.
    Narrow((start - low) / (high - low), step / (high - low), width, from, to);
}

// A row of nearest samples stepping through the picture in 16.16 fixed point. The samples lie
// on a line, so when its ends fall inside the picture every sample does and none needs clamping.
void NearestRow(const SDL_Surface& picture, float u, float v, float uStep, float vStep, Uint32* out,
                int count) {
    if (count <= 0) {
        return;
    }
    constexpr double kOne = 65536.0;
    // The upper 16 bits are the pixel index and the lower 16 the fraction: 50.5 pixels become
    // 3309568, and shifting right by 16 gives 50. Rounding the step down loses under 1/65536 of a
    // pixel per sample, about 0.03 pixels over 2000 samples.
    auto fixed = [](double value) { return static_cast<int32_t>(std::floor(value)); };
    int32_t x = fixed(u * picture.w * kOne), y = fixed(v * picture.h * kOne);
    int32_t dx = fixed(uStep * picture.w * kOne), dy = fixed(vStep * picture.h * kOne);
    const int32_t lastX = picture.w - 1, lastY = picture.h - 1;
    auto inside = [](int64_t at, int32_t last) { return at >= 0 && (at >> 16) <= last; };
    int64_t steps = count - 1;
    bool clamped = !inside(x, lastX) || !inside(x + dx * steps, lastX) || !inside(y, lastY) ||
                   !inside(y + dy * steps, lastY);
    const auto* pixels = static_cast<const Uint8*>(picture.pixels);
    const int pitch = picture.pitch;
    if (!clamped) {
        for (int i = 0; i < count; ++i, x += dx, y += dy) {
            std::memcpy(out + i, pixels + (y >> 16) * pitch + (x >> 16) * 4, 4);
        }
        return;
    }
    // Rounding can put an end of the row just outside the picture; such samples repeat the edge
    // pixel.
    for (int i = 0; i < count; ++i, x += dx, y += dy) {
        int32_t column = std::clamp(x >> 16, 0, lastX);
        int32_t row = std::clamp(y >> 16, 0, lastY);
        std::memcpy(out + i, pixels + row * pitch + column * 4, 4);
    }
}

// Bilinear, weighting each neighbour's colour by its alpha so transparent edges keep no fringe.
Uint32 Smooth(const SDL_Surface& picture, float u, float v) {
    // Pixel centres lie at halves, so position 10.5 becomes 10.0 and takes pixel 10 alone.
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
            // Halfway between an opaque red and a transparent green pixel the weights are 127.5
            // and 0, so the result is pure red with alpha 128.
            float weight = (i ? tx : 1.0f - tx) * (j ? ty : 1.0f - ty) * p[3];
            sum[0] += p[0] * weight;
            sum[1] += p[1] * weight;
            sum[2] += p[2] * weight;
            sum[3] += weight;
        }
    }
    // All neighbours are transparent: there is no colour to divide out.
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
// Samples within this many picture pixels of a pixel that shows are made: the nearest sample's
// own pixel and a smooth sample's neighbours lie within it.
constexpr float kOutlineMargin = 1.5f;
// The first draw at a place counts 0, so the third in a row there is the first to be smooth.
constexpr int kStillFramesBeforeSmoothing = 2;
}  // namespace

TurnedPicturePainter::Outline TurnedPicturePainter::Outline::Of(const SDL_Surface& picture) {
    Outline outline;
    bool found = false;
    for (int y = 0; y < picture.h; ++y) {
        const auto* row = static_cast<const Uint8*>(picture.pixels) + y * picture.pitch;
        for (int x = 0; x < picture.w; ++x) {
            if (row[x * 4 + 3] == 0) {
                continue;
            }
            const int values[4] = {x, y, x + y, x - y};
            int* bounds[4] = {outline.columns, outline.rows, outline.sums, outline.differences};
            for (int i = 0; i < 4; ++i) {
                // The first visible pixel sets all the bounds; otherwise the initial 0 would
                // remain the least column of a picture that starts at column 40. With no visible
                // pixel the bounds stay as they were and empty() holds.
                bounds[i][0] = found ? std::min(bounds[i][0], values[i]) : values[i];
                bounds[i][1] = found ? std::max(bounds[i][1], values[i]) : values[i];
            }
            found = true;
        }
    }
    return outline;
}

void TurnedPicturePainter::Span(const SDL_Surface& picture, const Outline& outline, float u,
                                float v, float uStep, float vStep, int width, int& from, int& to) {
    from = 0;
    to = outline.empty() ? 0 : width;
    Narrow(u, uStep, width, from, to);
    Narrow(v, vStep, width, from, to);
    // In picture pixels along the row.
    float w = static_cast<float>(picture.w), h = static_cast<float>(picture.h);
    float x = u * w, y = v * h, xStep = uStep * w, yStep = vStep * h;
    const float m = kOutlineMargin;
    auto low = [](const int bounds[2], float margin) {
        return static_cast<float>(bounds[0]) - margin;
    };
    auto high = [](const int bounds[2], float margin) {
        return static_cast<float>(bounds[1]) + margin;
    };
    // The extra 1 is the pixel's own width: a lone pixel in column 3 allows samples from 1.5 to
    // 5.5.
    NarrowTo(x, xStep, low(outline.columns, m), high(outline.columns, 1 + m), width, from, to);
    NarrowTo(y, yStep, low(outline.rows, m), high(outline.rows, 1 + m), width, from, to);
    // Across one pixel column + row grows by up to 2, and column − row varies by 1 either way; the
    // margin doubles because both coordinates can be off by it. For a pixel at (3, 5) the sum runs
    // from 5 to 13 and the difference from -6 to 2.
    NarrowTo(x + y, xStep + yStep, low(outline.sums, 2 * m), high(outline.sums, 2 + 2 * m), width,
             from, to);
    NarrowTo(x - y, xStep - yStep, low(outline.differences, 1 + 2 * m),
             high(outline.differences, 1 + 2 * m), width, from, to);
    // Leaves 0 <= from <= to <= width, which the fills at both ends of a row in Fill depend on.
    from = std::min(from, width);
    to = std::max(to, from);
}

bool TurnedPicturePainter::Draw(const std::string& key, const SDL_Surface& picture,
                                const PixelQuad& quad, Color color, bool still) {
    if (picture.format->format != SDL_PIXELFORMAT_RGBA32 || picture.w <= 0 || picture.h <= 0) {
        return false;
    }
    Copy* copy = copies_.Find(key);
    if (copy == nullptr) {
        copy = &copies_.Add(key, Copy{});
    }
    // Pictures are compared by address, so a surface's pixels must not change while it is drawn in
    // the same place. A copy that has no texture yet is filled again on each draw.
    bool standsStill = copy->texture && copy->picture == &picture && SameQuad(copy->quad, quad);
    copy->stillFrames = standsStill ? copy->stillFrames + 1 : 0;
    bool smooth = still || copy->stillFrames >= kStillFramesBeforeSmoothing;
    // A smooth copy is never made rough again while it stands still.
    if (!standsStill || (smooth && !copy->smooth)) {
        if (!Fill(*copy, picture, quad, smooth)) {
            return false;
        }
    }
    if (!copy->smooth) {
        ++roughDraws_;
    }
    // Nothing in view counts as drawn, and the texture may not exist yet.
    if (copy->area.w == 0 || copy->area.h == 0) {
        return true;
    }
    // The copy holds untinted pixels, so a new colour needs no refill.
    TintTexture(copy->texture.get(), color);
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
    // SDL reports an empty rectangle when no clip is set; the whole output is used then.
    if (SDL_RectEmpty(&clip)) {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer_, &width, &height);
        clip = {0, 0, width, height};
    }
    // Scanning the outline visits the whole picture, so a move alone does not repeat it. This test
    // must come before copy.picture is overwritten.
    if (copy.picture != &picture || copy.texture == nullptr) {
        copy.outline = Outline::Of(picture);
    }
    copy.quad = quad;
    copy.picture = &picture;
    copy.smooth = smooth;
    // Where a sample is made for a target pixel's centre, as fractions of the picture.
    auto sampleAt = [&map](int x, int y, float& u, float& v) {
        float px = static_cast<float>(x) + 0.5f - map.originX;
        float py = static_cast<float>(y) + 0.5f - map.originY;
        u = map.uPerX * px + map.uPerY * py;
        v = map.vPerX * px + map.vPerY * py;
    };
    auto span = [&](const SDL_Rect& within, int row, int& from, int& to) {
        float u = 0.0f, v = 0.0f;
        sampleAt(within.x, within.y + row, u, v);
        Span(picture, copy.outline, u, v, map.uPerX, map.vPerX, within.w, from, to);
    };
    // The copy covers the rows and columns that show something.
    SDL_Rect bounds = Bounds(quad, clip);
    // Starting inside out makes the area empty when no row shows anything.
    int left = bounds.w, right = 0, top = bounds.h, bottom = 0;
    for (int row = 0; row < bounds.h; ++row) {
        int from = 0, to = 0;
        span(bounds, row, from, to);
        if (from < to) {
            left = std::min(left, from);
            right = std::max(right, to);
            top = std::min(top, row);
            bottom = row + 1;
        }
    }
    SDL_Rect area{bounds.x + left, bounds.y + top, std::max(0, right - left),
                  std::max(0, bottom - top)};
    copy.area = area;
    if (area.w == 0 || area.h == 0) {
        return true;
    }
    // The texture only grows: 300 × 100 followed by 100 × 300 ends at 300 × 300, so a spinning
    // picture soon stops needing new ones.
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
    // Locked memory need not hold the earlier pixels, so each row below is written in full, with
    // transparent zeros outside its span.
    if (SDL_LockTexture(copy.texture.get(), &locked, &pixels, &pitch) != 0) {
        return false;
    }
    for (int row = 0; row < area.h; ++row) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels) + row * pitch);
        float u = 0.0f, v = 0.0f;
        sampleAt(area.x, area.y + row, u, v);
        int from = 0, to = 0;
        // Worked out anew because columns now count from the area's left edge, not that of the
        // bounds.
        span(area, row, from, to);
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
