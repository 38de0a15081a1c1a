#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/ShapingOptions.h"

namespace engine {

// A stretch of a text drawn in one face: a font size and weight.
struct FaceRun {
    size_t start = 0;
    size_t length = 0;
    int size = 0;
    bool bold = false;
};

// One line as it is drawn.
struct ShapedLine {
    // The index in the text where the line starts: its first code point, or right after the
    // last code point the line before shows (so a line feed or a space left at a break belongs
    // to the line before).
    size_t start = 0;
    float width = 0.0f;        // of what shows, measured as drawn
    bool rightToLeft = false;  // its paragraph reads right to left
    bool endsInsideWord = false;
    std::u32string visual;            // what shows, shaped, in the order it is drawn
    std::vector<size_t> textIndices;  // for each code point of visual, its index in the text
    size_t endColumn = 0;  // code points of visual left of an insertion point after the line
};

// The text broken into lines for the width on its logical order (line feeds, word boundaries),
// each paragraph shaped as a whole (Arabic joining, mirrored brackets) and each line reordered
// for drawing on its own, so a wrapped right-to-left paragraph starts on the top line. What is
// measured is what is drawn: shaped forms, in the face of each stretch. The cost is linear in
// the length of the text. Empty text has one empty line.
std::vector<ShapedLine> ShapeIntoLines(std::u32string_view text, const std::vector<FaceRun>& faces,
                                       float maxWidth, bool wrap, const ShapingOptions& options);

}  // namespace engine
