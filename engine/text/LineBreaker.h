#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine {

// One line of broken text, in code point indices. [start, contentEnd) is what shows; the spaces
// and the line feed that follow it up to the next line's start belong to the line but take no
// width.
struct LineSpan {
    size_t start = 0;
    size_t contentEnd = 0;
    float width = 0.0f;  // of [start, contentEnd)
};

// Greedy line breaking. A line feed always ends a line. With wrapping, a line ends after the
// spaces before the first word that would make it wider than the width, and a word that is wider
// on its own is broken between characters. The caller measures, so the same breaking serves text
// that is drawn as written and text that is shaped and reordered first.
class LineBreaker {
  public:
    // The width of [begin, end) of one paragraph, indices counted in the whole text.
    using Measure = std::function<float(size_t begin, size_t end)>;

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
    size_t FittingPrefixEnd(size_t start, size_t wordEnd) const;
    void AddLine(size_t start, size_t end);
    size_t SkipSpaces(size_t position, size_t end) const;
    size_t SkipWord(size_t position, size_t end) const;

    std::u32string_view text_;
    float maxWidth_;
    const Measure& measure_;
    std::vector<LineSpan> lines_;
};

}  // namespace engine
