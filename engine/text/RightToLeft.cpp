#include "engine/text/RightToLeft.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/text/BidiParagraph.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/TaggedText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {
constexpr char32_t kArabicIndicZero = 0x0660;
constexpr char32_t kPersianZero = 0x06F0;

bool IsRightToLeftLetter(char32_t c) {
    FriBidiCharType type = fribidi_get_bidi_type(c);
    return FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type);
}

bool HasRightToLeftLetter(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), IsRightToLeftLetter);
}

// Harakat and the superscript alef: a renderer placing presentation forms side by side cannot
// put them above or below their letter, so they are left out.
bool IsTashkeel(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

std::optional<char32_t> PrepareCodePoint(char32_t c, const RightToLeftOptions& options) {
    if (IsTashkeel(c)) {
        return std::nullopt;
    }
    if (!options.preserveNumbers && c >= U'0' && c <= U'9') {
        return (options.farsi ? kPersianZero : kArabicIndicZero) + (c - U'0');
    }
    return c;
}

// The text to lay out, with its markup aside, and each of its paragraphs analysed once.
struct PreparedText {
    TaggedText text;
    std::vector<size_t> paragraphStarts;
    std::vector<BidiParagraph> paragraphs;
};

PreparedText Prepare(const std::string& utf8, const RightToLeftOptions& options) {
    std::u32string decoded = DecodeUtf8(utf8);
    PreparedText prepared{
        options.fixTags ? TaggedText::Parse(decoded) : TaggedText::Plain(decoded), {}, {}};
    prepared.text.MapCodePoints([&](char32_t c) { return PrepareCodePoint(c, options); });
    std::u32string_view plain = prepared.text.plain();
    LineBreaker::ForEachParagraph(plain, [&](size_t begin, size_t end) {
        std::u32string_view paragraph = plain.substr(begin, end - begin);
        prepared.paragraphStarts.push_back(begin);
        prepared.paragraphs.emplace_back(paragraph,
                                         options.forceFix || HasRightToLeftLetter(paragraph));
    });
    return prepared;
}

// [begin, end) of the text, which lies within one paragraph, in visual order.
VisualText VisualLine(const PreparedText& prepared, size_t begin, size_t end) {
    const auto& starts = prepared.paragraphStarts;
    size_t paragraph = std::upper_bound(starts.begin(), starts.end(), begin) - starts.begin() - 1;
    size_t offset = starts[paragraph];
    VisualText line = prepared.paragraphs[paragraph].Line(begin - offset, end - offset);
    for (size_t& index : line.logicalIndices) {
        index += offset;
    }
    return line;
}

std::vector<std::string> ShapeLines(const std::string& logicalUtf8,
                                    const RightToLeftOptions& options, float maxWidth, bool wrap,
                                    const std::function<float(const std::string&)>& measure) {
    PreparedText prepared = Prepare(logicalUtf8, options);
    auto measureLine = [&](size_t begin, size_t end) {
        return measure(EncodeUtf8(VisualLine(prepared, begin, end).codePoints));
    };
    std::vector<std::string> lines;
    for (const LineSpan& span :
         LineBreaker::Break(prepared.text.plain(), maxWidth, wrap, measureLine)) {
        VisualText line = VisualLine(prepared, span.start, span.contentEnd);
        lines.push_back(EncodeUtf8(prepared.text.Render(line.codePoints, line.logicalIndices)));
    }
    return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        joined += i == 0 ? "" : "\n";
        joined += lines[i];
    }
    return joined;
}
}  // namespace

bool ContainsRightToLeft(const std::string& utf8) {
    return HasRightToLeftLetter(DecodeUtf8(utf8));
}

std::string ShapeArabic(const std::string& logicalUtf8, const RightToLeftOptions& options) {
    auto unmeasured = [](const std::string&) { return 0.0f; };
    return JoinLines(ShapeLines(logicalUtf8, options, 0.0f, false, unmeasured));
}

std::vector<std::string> ShapeArabicLines(const std::string& logicalUtf8, int fontSize,
                                          float maxWidth, bool wrap, bool bold,
                                          const RightToLeftOptions& options) {
    auto measure = [&](const std::string& line) { return MeasureWidth(line, fontSize, bold); };
    return ShapeLines(logicalUtf8, options, maxWidth, wrap, measure);
}

std::string ShapeArabicMultiline(const std::string& logicalUtf8, int fontSize, float maxWidth,
                                 bool wrap, bool bold, const RightToLeftOptions& options) {
    return JoinLines(ShapeArabicLines(logicalUtf8, fontSize, maxWidth, wrap, bold, options));
}

}  // namespace engine
