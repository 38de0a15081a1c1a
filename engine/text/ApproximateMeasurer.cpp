/*
 * Estimates text sizes from fixed fractions of the font size, with no font involved. Width sums
 * Advance, which sorts each code point into one of four width classes; bold changes nothing.
 */
#include "engine/text/ApproximateMeasurer.h"

namespace engine {

namespace {
// The metric in ems.
constexpr float kLineHeight = 1.164f;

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
}  // namespace

ApproximateMeasurer& ApproximateMeasurer::Instance() {
    static ApproximateMeasurer measurer;
    return measurer;
}

// At size 10, "Hi" gives 6 + 3 = 9. There is no kerning, so a text is exactly as wide as its
// parts, up to rounding.
float ApproximateMeasurer::Width(std::u32string_view text, int size, bool bold) {
    float width = 0.0f;
    for (char32_t c : text) {
        width += Advance(c, size, bold);
    }
    return width;
}

// A size of zero or less gives 0, which makes Width 0 too.
float ApproximateMeasurer::Advance(char32_t codePoint, int size, bool /*bold*/) {
    if (size <= 0) {
        return 0.0f;
    }
    float ems = IsZeroWidth(codePoint) ? 0.0f
                : IsWide(codePoint)    ? 1.0f
                : IsNarrow(codePoint)  ? 0.3f
                                       : 0.6f;
    return ems * static_cast<float>(size);
}

// Size 10 gives 11.64.
float ApproximateMeasurer::LineHeight(int size, bool /*bold*/) {
    return size > 0 ? kLineHeight * static_cast<float>(size) : 0.0f;
}

}  // namespace engine
