#pragma once

#include <fribidi.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Code points in the order a left-to-right renderer draws them, each with the index it had in
// the logical text.
struct VisualText {
    std::u32string codePoints;
    std::vector<size_t> logicalIndices;
    // Where an insertion point after the last logical code point stands: the number of drawn
    // code points to its left (right of that code point, or left of it when it reads right to
    // left).
    size_t endColumn = 0;
};

// One paragraph (no line feeds) analysed with the Unicode bidirectional algorithm and shaped
// into Arabic presentation forms (joined letters, lam-alef ligatures, mirrored brackets in
// right-to-left runs). Shaping sees the whole paragraph; reordering is done per line, so a
// paragraph broken into lines reads on from one line to the next.
class BidiParagraph {
  public:
    // rightToLeft sets the paragraph's base direction; otherwise it is left-to-right.
    BidiParagraph(std::u32string_view logical, bool rightToLeft);

    // [begin, end) of the paragraph as one line, in visual order.
    VisualText Line(size_t begin, size_t end) const;
    // The paragraph's code points shaped, still in logical order (a ligature's second letter is
    // FRIBIDI_CHAR_FILL).
    const std::u32string& shaped() const { return shaped_; }
    bool isRightToLeft() const { return baseDirection_ == FRIBIDI_PAR_RTL; }

  private:
    void Analyse(std::u32string_view logical);

    std::u32string shaped_;  // logical order
    std::vector<FriBidiCharType> types_;
    std::vector<FriBidiLevel> levels_;
    FriBidiParType baseDirection_;
};

}  // namespace engine
