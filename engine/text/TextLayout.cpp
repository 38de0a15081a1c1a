#include "engine/text/TextLayout.h"

#include "engine/text/FontCache.h"
#include "engine/text/LineBreaker.h"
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

float ApproximateAdvance(char32_t c) {
    if (IsZeroWidth(c)) {
        return 0.0f;
    }
    if (IsWide(c)) {
        return 1.0f;
    }
    return IsNarrow(c) ? 0.3f : 0.6f;
}

float ApproximateWidth(const std::string& utf8, int fontSize) {
    float ems = 0.0f;
    for (char32_t c : DecodeUtf8(utf8)) {
        ems += ApproximateAdvance(c);
    }
    return ems * static_cast<float>(fontSize);
}
}  // namespace

std::vector<TextLine> BreakLines(const std::string& utf8, int fontSize, float maxWidth, bool wrap) {
    return BreakLines(utf8, fontSize, maxWidth, wrap, false);
}

std::vector<TextLine> BreakLines(const std::string& utf8, int fontSize, float maxWidth, bool wrap,
                                 bool bold) {
    std::u32string text = DecodeUtf8(utf8);
    std::u32string_view view = text;
    auto measure = [&](size_t begin, size_t end) {
        return MeasureWidth(EncodeUtf8(view.substr(begin, end - begin)), fontSize, bold);
    };
    std::vector<TextLine> lines;
    for (const LineSpan& span : LineBreaker::Break(text, maxWidth, wrap, measure)) {
        lines.push_back({span.start, span.width});
    }
    return lines;
}

float MeasureWidth(const std::string& utf8, int fontSize) {
    return MeasureWidth(utf8, fontSize, false);
}

float MeasureWidth(const std::string& utf8, int fontSize, bool bold) {
    if (fontSize <= 0 || utf8.empty()) {
        return 0.0f;
    }
    int width = 0;
    int height = 0;
    TTF_Font* font = FontCache::Instance().InterfaceFont(bold, fontSize);
    if (font != nullptr && TTF_SizeUTF8(font, utf8.c_str(), &width, &height) == 0) {
        return static_cast<float>(width);
    }
    return ApproximateWidth(utf8, fontSize);
}

float LineHeight(int fontSize) {
    return LineHeight(fontSize, false);
}

float LineHeight(int fontSize, bool bold) {
    if (fontSize <= 0) {
        return 0.0f;
    }
    if (TTF_Font* font = FontCache::Instance().InterfaceFont(bold, fontSize)) {
        return static_cast<float>(TTF_FontLineSkip(font));
    }
    return kApproximateLineHeight * static_cast<float>(fontSize);
}

}  // namespace engine
