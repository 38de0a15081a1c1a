#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

// One generated line: the code point index where it starts and the width of what it shows.
// The spaces at a wrap and the line feed stay at the end of the line they end and take no width.
struct TextLine {
    size_t startIndex = 0;
    float width = 0.0f;
};

// Text measured with the current TextMeasurer (the interface font, regular or bold); sizes are
// canvas units, equal to the font's pixel size.
//
// Line breaking: a line feed always starts a new line; with wrap, lines break at word boundaries
// and a word wider than maxWidth on its own is broken between characters, so no line is wider
// than maxWidth unless a single character is. A maxWidth that is not positive does not wrap.
// Empty text has one empty line; text ending in a line feed has an empty last line. The text is
// shaped as a label shapes it (see ShapeIntoLines), so widths are those of what is drawn.
std::vector<TextLine> BreakLines(const std::string& utf8, int fontSize, float maxWidth, bool wrap,
                                 bool bold = false);
float MeasureWidth(const std::string& utf8, int fontSize, bool bold = false);
// The distance between the baselines of two lines.
float LineHeight(int fontSize, bool bold = false);

}  // namespace engine
