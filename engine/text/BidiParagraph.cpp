/*
 * Runs FriBidi over one paragraph and hands out its lines in drawing order. The constructor
 * analyses and shapes the whole text once, storing types, levels and shaped code points by logical
 * index. Line then reorders any stretch from that stored state without changing it.
 */
#include "engine/text/BidiParagraph.h"

#include <algorithm>
#include <numeric>

namespace engine {

namespace {
constexpr FriBidiFlags kFlags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;

FriBidiStrIndex Length(size_t size) {
    return static_cast<FriBidiStrIndex>(size);
}
}  // namespace

BidiParagraph::BidiParagraph(std::u32string_view logical, bool rightToLeft)
    : shaped_(logical),
      types_(logical.size()),
      levels_(logical.size(), 0),
      baseDirection_(rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR) {
    if (!logical.empty()) {
        Analyse(logical);
    }
}

void BidiParagraph::Analyse(std::u32string_view logical) {
    FriBidiStrIndex length = Length(logical.size());
    std::vector<FriBidiChar> text(logical.begin(), logical.end());
    // Each step feeds the next: brackets need the types, levels need both, and joining needs the
    // levels. Joining and shaping rewrite their arrays in place, so shaped_ is taken last.
    fribidi_get_bidi_types(text.data(), length, types_.data());
    std::vector<FriBidiBracketType> brackets(logical.size());
    fribidi_get_bracket_types(text.data(), length, types_.data(), brackets.data());
    if (fribidi_get_par_embedding_levels_ex(types_.data(), brackets.data(), length, &baseDirection_,
                                            levels_.data()) == 0) {
        // FriBidi could not allocate: leave the text as written rather than half-processed.
        std::fill(levels_.begin(), levels_.end(), 0);
        baseDirection_ = FRIBIDI_PAR_LTR;
        return;
    }
    std::vector<FriBidiArabicProp> joining(logical.size());
    fribidi_get_joining_types(text.data(), length, joining.data());
    fribidi_join_arabic(types_.data(), length, levels_.data(), joining.data());
    fribidi_shape(kFlags, levels_.data(), length, joining.data(), text.data());
    shaped_.assign(text.begin(), text.end());
}

VisualText BidiParagraph::Line(size_t begin, size_t end) const {
    VisualText line;
    if (begin >= end) {
        return line;
    }
    // Reordering rewrites the levels of the line (trailing white space takes the paragraph's),
    // so it works on a copy of the line's part alone: the cost follows the line, not the paragraph.
    std::vector<FriBidiLevel> levels(levels_.begin() + static_cast<std::ptrdiff_t>(begin),
                                     levels_.begin() + static_cast<std::ptrdiff_t>(end));
    std::vector<FriBidiStrIndex> map(end - begin);
    // The map starts as paragraph indices, not line offsets, so after reordering each visual slot
    // names its place in shaped_.
    std::iota(map.begin(), map.end(), Length(begin));
    if (fribidi_reorder_line(kFlags, types_.data() + begin, Length(end - begin), 0, baseDirection_,
                             levels.data(), nullptr, map.data()) == 0) {
        // Back to logical order, in case the failed call had already moved entries.
        std::iota(map.begin(), map.end(), Length(begin));
    }
    line.codePoints.reserve(map.size());
    line.logicalIndices.reserve(map.size());
    // Read after reordering, so a trailing space counts with the level the line gave it.
    bool lastReadsRightToLeft = FRIBIDI_LEVEL_IS_RTL(levels[end - 1 - begin]);
    for (FriBidiStrIndex index : map) {
        auto logical = static_cast<size_t>(index);
        // The column is taken before drawing a right-to-left last code point and after a
        // left-to-right one: three Hebrew letters map to 2, 1, 0 and give column 0, while "abc"
        // gives 3. A last code point that is a filler still sets it.
        if (logical == end - 1 && lastReadsRightToLeft) {
            line.endColumn = line.codePoints.size();
        }
        // A ligature leaves a filler where its second letter was.
        if (shaped_[logical] != FRIBIDI_CHAR_FILL) {
            line.codePoints.push_back(shaped_[logical]);
            line.logicalIndices.push_back(logical);
        }
        if (logical == end - 1 && !lastReadsRightToLeft) {
            line.endColumn = line.codePoints.size();
        }
    }
    return line;
}

}  // namespace engine
