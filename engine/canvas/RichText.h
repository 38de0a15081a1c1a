#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/canvas/Color.h"

namespace engine {

// A stretch of displayed characters (code points of the plain text) sharing one style.
struct StyleRun {
    size_t start = 0;
    size_t length = 0;
    bool hasColor = false;
    Color color{};
    bool bold = false;
    bool italic = false;
    int size = 0;  // 0: the label's own size
};

// Text with its markup removed: <color=#rrggbb> / <color=#rrggbbaa> / <color=name>, <b>, <i>,
// <size=N> and their closing tags. A tag that is not one of these, or is malformed, stays in
// the text as written. Closing tags close the innermost open tag of their kind.
struct RichText {
    std::string plain;
    std::vector<StyleRun> runs;  // cover the plain text from start to end, in order
    // sourceIndex[i] = code point index in the marked-up text of plain code point i; one extra
    // entry at the end holds the marked-up text's length.
    std::vector<size_t> sourceIndex;

    static RichText Parse(const std::string& markedUp);
    // The text as it is, one unstyled run.
    static RichText Plain(const std::string& text);
};

}  // namespace engine
