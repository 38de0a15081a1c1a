/*
 * Measures text with the interface font and falls back to fixed fractions of the size when the
 * font or a measurement is not to be had. All three measurements ask FontCache for the font on
 * each call; Advance also remembers its results in advances_.
 */
#include "engine/text/FontMeasurer.h"

#include "engine/text/FontCache.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {
// The stand-in metric, in ems, roughly that of the interface font.
constexpr float kApproximateLineHeight = 1.164f;

bool IsZeroWidth(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x200B && c <= 0x200F) || c == 0xFEFF;
}

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF60);
}

bool IsNarrow(char32_t c) {
    return std::u32string_view(U" .,:;!|'`ijlI").find(c) != std::u32string_view::npos;
}

float ApproximateAdvance(char32_t c, int size) {
    float ems = IsZeroWidth(c) ? 0.0f : IsWide(c) ? 1.0f : IsNarrow(c) ? 0.3f : 0.6f;
    return ems * static_cast<float>(size);
}

TTF_Font* FontFor(int size, bool bold) {
    return FontCache::Instance().InterfaceFont(bold, size);
}
}  // namespace

FontMeasurer& FontMeasurer::Instance() {
    static FontMeasurer measurer;
    return measurer;
}

float FontMeasurer::Width(std::u32string_view text, int size, bool bold) {
    if (size <= 0 || text.empty()) {
        return 0.0f;
    }
    int width = 0;
    int height = 0;
    TTF_Font* font = FontFor(size, bold);
    // Measured as one string, so kerning counts and the result can differ from the sum of Advance.
    if (font != nullptr && TTF_SizeUTF8(font, EncodeUtf8(text).c_str(), &width, &height) == 0) {
        return static_cast<float>(width);
    }
    // At size 20, "a," gives 12 + 6 = 18.
    float approximate = 0.0f;
    for (char32_t c : text) {
        approximate += ApproximateAdvance(c, size);
    }
    return approximate;
}

float FontMeasurer::Advance(char32_t codePoint, int size, bool bold) {
    if (size <= 0) {
        return 0.0f;
    }
    TTF_Font* font = FontFor(size, bold);
    // This estimate is not remembered, so a font that opens later takes over at once.
    if (font == nullptr) {
        return ApproximateAdvance(codePoint, size);
    }
    // Size and bold are left out of the key because they already choose the font. A pointer must
    // therefore keep meaning the same font while its entries exist.
    auto key = std::make_pair(static_cast<const void*>(font), codePoint);
    if (auto known = advances_.find(key); known != advances_.end()) {
        return known->second;
    }
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    float measured = TTF_GlyphMetrics32(font, static_cast<Uint32>(codePoint), &minX, &maxX, &minY,
                                        &maxY, &advance) == 0
                         ? static_cast<float>(advance)
                         : ApproximateAdvance(codePoint, size);
    // A failed lookup stores its estimate too, so the font is asked once per code point.
    advances_.emplace(key, measured);
    return measured;
}

float FontMeasurer::LineHeight(int size, bool bold) {
    if (size <= 0) {
        return 0.0f;
    }
    // The font's own recommended distance between lines, not the height of its glyphs.
    if (TTF_Font* font = FontFor(size, bold)) {
        return static_cast<float>(TTF_FontLineSkip(font));
    }
    return kApproximateLineHeight * static_cast<float>(size);
}

}  // namespace engine
