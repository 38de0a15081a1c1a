/*
 * Answers layout's questions about text size from the cached interface fonts, and from
 * ApproximateMeasurer where a font or a measurement is not to be had. Sizes of zero or less
 * measure as 0 without asking for a font.
 */
#include "engine/backends/sdl/FontMeasurer.h"

#include "engine/backends/sdl/FontCache.h"
#include "engine/text/ApproximateMeasurer.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {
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
    // Measures the string as a whole, so kerning counts and the result can differ from the sum of
    // the advances.
    if (font != nullptr && TTF_SizeUTF8(font, EncodeUtf8(text).c_str(), &width, &height) == 0) {
        return static_cast<float>(width);
    }
    return ApproximateMeasurer::Instance().Width(text, size, bold);
}

float FontMeasurer::Advance(char32_t codePoint, int size, bool bold) {
    if (size <= 0) {
        return 0.0f;
    }
    TTF_Font* font = FontFor(size, bold);
    if (font == nullptr) {
        return ApproximateMeasurer::Instance().Advance(codePoint, size, bold);
    }
    // The font pointer stands for file and size together. It is a sound key because FontCache
    // keeps its fonts open until it is destroyed, so an address is not reused for another font.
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
                         : ApproximateMeasurer::Instance().Advance(codePoint, size, bold);
    // An approximate advance, used when the font gives no metrics, is kept too.
    advances_.emplace(key, measured);
    return measured;
}

float FontMeasurer::LineHeight(int size, bool bold) {
    if (size <= 0) {
        return 0.0f;
    }
    if (TTF_Font* font = FontFor(size, bold)) {
        return static_cast<float>(TTF_FontLineSkip(font));
    }
    return ApproximateMeasurer::Instance().LineHeight(size, bold);
}

}  // namespace engine
