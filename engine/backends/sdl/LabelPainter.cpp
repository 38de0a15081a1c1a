/*
 * Draws labels as textured quads, one per run of equal style. Each line is split into pieces, each
 * piece is rendered to a texture at its size in window pixels or taken from the cache, and the
 * quads are laid left to right on a common baseline. Font sizes are in pixels and positions in
 * canvas units, so pixelsPerUnit converts between them throughout.
 */
#include "engine/backends/sdl/LabelPainter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/FontCache.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {
constexpr int kLargestPixelSize = 512;

// SDL_ttf shapes with HarfBuzz left to right: the label's lines are already in visual order
// (right-to-left text comes reordered and in presentation forms), so no direction is set.
TTF_Font* FontFor(bool bold, int pixelSize) {
    return FontCache::Instance().InterfaceFont(bold, pixelSize);
}

int PixelSize(int fontSize, float pixelsPerUnit) {
    // Size 24 at 1.5 pixels per unit gives 36; a size that rounds to 0 is raised to 1.
    return std::clamp(static_cast<int>(std::lround(fontSize * pixelsPerUnit)), 1,
                      kLargestPixelSize);
}
}  // namespace

void LabelPainter::Draw(const DrawItem& label, const ScreenMapping& mapping) {
    Vec2 axes = PixelQuad::PixelsPerUnit(label.transform, mapping);
    // A font has one size, so uneven scales are merged by their geometric mean: 2 and 0.5 give 1.
    // Zero is turned away because DrawLine divides by it.
    float pixelsPerUnit = std::sqrt(axes.x * axes.y);
    if (pixelsPerUnit <= 0.0f) {
        return;
    }
    for (const DrawTextLine& line : label.lines) {
        DrawLine(line, label, mapping, pixelsPerUnit);
    }
}

std::vector<LabelPainter::Piece> LabelPainter::PiecesOf(const DrawTextLine& line,
                                                        const DrawItem& label,
                                                        float pixelsPerUnit) {
    bool bold = label.fontStyle == FontStyle::Bold || label.fontStyle == FontStyle::BoldItalic;
    bool italic = label.fontStyle == FontStyle::Italic || label.fontStyle == FontStyle::BoldItalic;
    Style base{bold, italic, PixelSize(label.fontSize, pixelsPerUnit)};
    if (line.runs.empty()) {
        return {{line.text, base, label.color}};
    }
    // Runs count code points, not bytes, so the text is decoded before it is cut.
    std::u32string text = DecodeUtf8(line.text);
    std::vector<Piece> pieces;
    for (const StyleRun& run : line.runs) {
        // Ends the loop, so runs after this one are not looked at; it also keeps substr from
        // throwing on a start past the end.
        if (run.start >= text.size()) {
            break;
        }
        Piece piece{EncodeUtf8(std::u32string_view(text).substr(run.start, run.length)), base,
                    label.color};
        // A run can add bold or italic to the label's style but not take it away.
        piece.style.bold = bold || run.bold;
        piece.style.italic = italic || run.italic;
        if (run.size > 0) {
            piece.style.pixelSize = PixelSize(run.size, pixelsPerUnit);
        }
        if (run.hasColor) {
            // The label's alpha still applies, so a fading label fades its coloured runs too: 0.5
            // times 0.5 gives 0.25.
            piece.color = {run.color.r, run.color.g, run.color.b, run.color.a * label.color.a};
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

void LabelPainter::DrawLine(const DrawTextLine& line, const DrawItem& label,
                            const ScreenMapping& mapping, float pixelsPerUnit) {
    std::vector<Piece> pieces = PiecesOf(line, label, pixelsPerUnit);
    if (pieces.empty()) {
        return;
    }
    // Pieces of other sizes share the line's baseline.
    int lineAscent =
        Ascent({pieces.front().style.bold, false, PixelSize(label.fontSize, pixelsPerUnit)});
    float x = line.topLeft.x;
    for (const Piece& piece : pieces) {
        const Entry* rendered = Rendered(piece);
        if (rendered == nullptr) {
            // A piece that cannot be rendered takes no width, and the next one starts in its
            // place.
            continue;
        }
        // Canvas y grows upwards. With a line ascent of 30, a piece ascent of 20 and 2 pixels per
        // unit, the piece starts 5 units lower, and both baselines lie 15 below the line's top.
        float top =
            line.topLeft.y - static_cast<float>(lineAscent - rendered->ascent) / pixelsPerUnit;
        float width = static_cast<float>(rendered->width) / pixelsPerUnit;
        float height = static_cast<float>(rendered->height) / pixelsPerUnit;
        Rect area{x, top - height, width, height};
        quads_.Draw(PixelQuad::Of(label.transform, area, mapping), rendered->texture.get(),
                    piece.color);
        x += width;
    }
}

int LabelPainter::Ascent(Style style) {
    TTF_Font* font = FontFor(style.bold, style.pixelSize);
    return font != nullptr ? TTF_FontAscent(font) : 0;
}

const LabelPainter::Entry* LabelPainter::Rendered(const Piece& piece) {
    if (piece.text.empty()) {
        return nullptr;
    }
    // Colour is not part of the key: the text is rendered white and tinted when drawn, so one
    // texture serves every colour.
    auto key = std::make_pair(piece.style, piece.text);
    if (const Entry* cached = textures_.Find(key)) {
        return cached;
    }
    TTF_Font* font = FontFor(piece.style.bold, piece.style.pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    int previousStyle = TTF_GetFontStyle(font);
    TTF_SetFontStyle(font, piece.style.italic ? TTF_STYLE_ITALIC : TTF_STYLE_NORMAL);
    SurfacePtr surface(
        TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{255, 255, 255, 255}));
    // The font is shared with text measurement, which must see it unchanged.
    TTF_SetFontStyle(font, previousStyle);
    // Failures are not cached, so the next draw tries again.
    if (!surface) {
        return nullptr;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface.get()));
    if (!texture) {
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    Entry entry{std::move(texture), surface->w, surface->h, TTF_FontAscent(font)};
    // The cache takes over the texture; the caller gets a pointer to the cache's own entry.
    return &textures_.Add(std::move(key), std::move(entry));
}

}  // namespace engine
