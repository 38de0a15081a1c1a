#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// One line of broken text, in code point indices. [start, contentEnd) is what shows; the spaces
// and the line feed that follow it up to the next line's start belong to the line but take no
// width. endsInsideWord: the line was cut between two characters of a word too wide for a line
// of its own, and the next line goes on with that word.
struct LineSpan {
    size_t start = 0;
    size_t contentEnd = 0;
    bool endsInsideWord = false;
};

// Greedy line breaking at the break opportunities of the Unicode line breaking algorithm
// (libunibreak): after spaces, after hyphens, between ideographs, never inside a word. A line
// feed always ends a line. A word wider than a line on its own is broken between characters
// (never between a letter and its combining marks), so breaking always moves on.
//
// The caller measures, so the same breaking serves text drawn as written and text shaped and
// reordered first. The cost is linear in the text: every stretch between two break
// opportunities is measured once, and only lines that come close to the width are measured
// whole to decide.
class LineBreaker {
  public:
    struct Measure {
        // The width of [begin, end) of one paragraph drawn as one piece; indices in the text.
        std::function<float(size_t begin, size_t end)> width;
        // The advance of the code point at `index` drawn on its own.
        std::function<float(size_t index)> advance;
    };

    // A width that is not positive means there is no room to wrap into: lines then break only at
    // line feeds.
    static std::vector<LineSpan> Break(std::u32string_view text, float maxWidth, bool wrap,
                                       const Measure& measure);
    // Calls visit(begin, end) for each paragraph: the stretches between line feeds, in order.
    static void ForEachParagraph(std::u32string_view text,
                                 const std::function<void(size_t begin, size_t end)>& visit);

  private:
    LineBreaker(std::u32string_view text, float maxWidth, const Measure& measure)
        : text_(text), maxWidth_(maxWidth), measure_(measure) {}

    void WrapParagraph(size_t begin, size_t end);
    void PlaceSegment(size_t start, size_t end);
    bool Fits(float estimate, size_t contentEnd) const;
    void BreakWord(size_t contentEnd);
    size_t NextClusterEnd(size_t position, size_t end) const;
    size_t ContentEnd(size_t start, size_t end) const;
    float SpacesWidth(size_t begin, size_t end) const;
    void AddLine(size_t start, size_t end, bool endsInsideWord = false);

    std::u32string_view text_;
    float maxWidth_;
    const Measure& measure_;
    std::vector<LineSpan> lines_;
    // The line being filled.
    size_t lineStart_ = 0;
    float lineWidth_ = 0.0f;  // estimated, trailing spaces included
    bool lineHasContent_ = false;
};

}  // namespace engine
