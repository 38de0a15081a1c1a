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

// Text measured with the interface font (bold: its bold face); sizes are canvas units, equal
// to the font's pixel size. When the font cannot be opened, an error is logged once and a fixed
// approximate metric is used instead, so headless tools still lay text out deterministically.
//
// Line breaking: a line feed always starts a new line; with wrap, lines break after spaces and a
// word wider than maxWidth on its own is broken between characters, so no line is wider than
// maxWidth unless a single character is. A maxWidth that is not positive does not wrap. Empty
// text has one empty line; text ending in a line feed has an empty last line.
std::vector<TextLine> BreakLines(const std::string& utf8, int fontSize, float maxWidth, bool wrap);
std::vector<TextLine> BreakLines(const std::string& utf8, int fontSize, float maxWidth, bool wrap,
                                 bool bold);
float MeasureWidth(const std::string& utf8, int fontSize);
float MeasureWidth(const std::string& utf8, int fontSize, bool bold);
// The distance between the baselines of two lines.
float LineHeight(int fontSize);
float LineHeight(int fontSize, bool bold);

}  // namespace engine
