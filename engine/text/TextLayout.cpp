/*
 * Lets callers with UTF-8 text use the code point based shaper and the current measurer.
 * BreakLines keeps only each shaped line's start and width.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/ShapedLines.h"
#include "engine/text/TextMeasurer.h"
#include "engine/text/Utf8.h"

namespace engine {

std::vector<TextLine> BreakLines(const std::string& utf8, int fontSize, float maxWidth, bool wrap,
                                 bool bold) {
    std::u32string text = DecodeUtf8(utf8);
    std::vector<FaceRun> faces{{0, text.size(), fontSize, bold}};
    std::vector<TextLine> lines;
    // Default options: Western digits, and direction following the interface.
    for (const ShapedLine& line : ShapeIntoLines(text, faces, maxWidth, wrap, {})) {
        lines.push_back({line.start, line.width});
    }
    return lines;
}

float MeasureWidth(const std::string& utf8, int fontSize, bool bold) {
    // The decoded text is measured as one piece in the given order, without shaping or line
    // breaking.
    return TextMeasurer::Current().Width(DecodeUtf8(utf8), fontSize, bold);
}

float LineHeight(int fontSize, bool bold) {
    return TextMeasurer::Current().LineHeight(fontSize, bold);
}

}  // namespace engine
