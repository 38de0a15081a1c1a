/*
 * Shapes a whole text once, then cuts it into measured lines in drawing order. The Shaper
 * constructor filters and shapes, and Lines passes its measuring functions to the line breaker and
 * builds a ShapedLine from each span. Three kinds of index meet here: into the caller's text, into
 * the prepared text without marks, and into one paragraph. kept_ leads from prepared to text, and
 * a paragraph's start from paragraph to prepared.
 */
#include "engine/text/ShapedLines.h"

#include <algorithm>
#include <cstdint>

#include "engine/text/BidiParagraph.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/RightToLeft.h"
#include "engine/text/TextMeasurer.h"

namespace engine {

namespace {
constexpr char32_t kArabicIndicZero = 0x0660;
constexpr char32_t kPersianZero = 0x06F0;

bool IsTashkeel(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670;
}

// The digit's distance from U+0030 is added to the chosen zero: '7' becomes U+06F7 with Persian
// digits, U+0667 otherwise.
char32_t WithDigits(char32_t c, const ShapingOptions& options) {
    if (options.westernDigits || c < U'0' || c > U'9') {
        return c;
    }
    return (options.persianDigits ? kPersianZero : kArabicIndicZero) + (c - U'0');
}

bool ReadsRightToLeft(std::u32string_view paragraph, BaseDirection direction) {
    switch (direction) {
        case BaseDirection::RightToLeft:
            return true;
        case BaseDirection::OfLetters:
            return ContainsRightToLeft(paragraph);
        case BaseDirection::OfInterface:
            break;
    }
    // A right-to-left interface alone is not enough: a paragraph without such letters still reads
    // left to right.
    return InterfaceRightToLeft() && ContainsRightToLeft(paragraph);
}

// The text with the marks that are not drawn left out, each paragraph shaped, and the face of
// every code point: what line breaking measures and lines are drawn from.
class Shaper {
  public:
    Shaper(std::u32string_view text, const std::vector<FaceRun>& faces,
           const ShapingOptions& options) {
        Keep(text, faces, options);
        // Positions that no paragraph covers keep their prepared code point, so shaped_ and
        // prepared_ share one set of indices.
        shaped_ = prepared_;
        LineBreaker::ForEachParagraph(prepared_, [&](size_t begin, size_t end) {
            std::u32string_view paragraph =
                std::u32string_view(prepared_).substr(begin, end - begin);
            paragraphStarts_.push_back(begin);
            paragraphs_.emplace_back(paragraph, ReadsRightToLeft(paragraph, options.direction));
            // Shaping must keep the paragraph's length, since the result is written over the same
            // positions; a longer one would run into the next paragraph.
            std::copy(paragraphs_.back().shaped().begin(), paragraphs_.back().shaped().end(),
                      shaped_.begin() + static_cast<std::ptrdiff_t>(begin));
        });
    }

    std::vector<ShapedLine> Lines(float maxWidth, bool wrap) const {
        LineBreaker::Measure measure{[this](size_t begin, size_t end) { return Width(begin, end); },
                                     [this](size_t index) { return Advance(index); }};
        std::vector<ShapedLine> lines;
        for (const LineSpan& span : LineBreaker::Break(prepared_, maxWidth, wrap, measure)) {
            lines.push_back(Line(span));
        }
        return lines;
    }

  private:
    void Keep(std::u32string_view text, const std::vector<FaceRun>& faces,
              const ShapingOptions& options) {
        size_t face = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            // One forward pass is enough because runs are expected in ascending order. Empty runs
            // are skipped, and the last run also covers whatever lies past its end.
            while (face + 1 < faces.size() && i >= faces[face].start + faces[face].length) {
                ++face;
            }
            if (!IsTashkeel(text[i])) {
                kept_.push_back(i);
                prepared_.push_back(WithDigits(text[i], options));
                faceOf_.push_back(static_cast<uint32_t>(face));
            }
        }
        // Without runs each code point has face 0, so one default face must exist.
        faces_ = faces.empty() ? std::vector<FaceRun>{FaceRun{}} : faces;
    }

    float Width(size_t begin, size_t end) const {
        if (begin >= end) {
            return 0.0f;
        }
        float width = 0.0f;
        size_t pieceStart = begin;
        std::u32string piece;
        // The extra turn at i == end measures the last piece; that test comes first so faceOf_ is
        // not read past the range.
        for (size_t i = begin; i <= end; ++i) {
            if (i == end || faceOf_[i] != faceOf_[pieceStart]) {
                const FaceRun& face = faces_[faceOf_[pieceStart]];
                width += TextMeasurer::Current().Width(piece, face.size, face.bold);
                piece.clear();
                pieceStart = i;
            }
            // FriBidi leaves this filler where a ligature absorbed a letter; it holds the position
            // but must add no width.
            if (i < end && shaped_[i] != FRIBIDI_CHAR_FILL) {
                piece.push_back(shaped_[i]);
            }
        }
        return width;
    }

    float Advance(size_t index) const {
        if (shaped_[index] == FRIBIDI_CHAR_FILL) {
            return 0.0f;
        }
        const FaceRun& face = faces_[faceOf_[index]];
        return TextMeasurer::Current().Advance(shaped_[index], face.size, face.bold);
    }

    // The width of a line as drawn: its pieces of one face each, in drawing order.
    float VisualWidth(const VisualText& visual, size_t offset) const {
        float width = 0.0f;
        std::u32string piece;
        for (size_t i = 0; i < visual.codePoints.size(); ++i) {
            // Visual indices count from the paragraph's start, so offset makes them prepared
            // indices. Reordering can split one face into several pieces.
            uint32_t face = faceOf_[visual.logicalIndices[i] + offset];
            piece.push_back(visual.codePoints[i]);
            bool pieceEnds = i + 1 == visual.codePoints.size() ||
                             faceOf_[visual.logicalIndices[i + 1] + offset] != face;
            if (pieceEnds) {
                width += TextMeasurer::Current().Width(piece, faces_[face].size, faces_[face].bold);
                piece.clear();
            }
        }
        return width;
    }

    ShapedLine Line(const LineSpan& span) const {
        // The last paragraph starting at or before the span holds it: with starts 0, 4 and 9, a
        // span at 6 finds 9, steps back to 4 and uses paragraph 1.
        size_t paragraph = static_cast<size_t>(
            std::upper_bound(paragraphStarts_.begin(), paragraphStarts_.end(), span.start) -
            paragraphStarts_.begin() - 1);
        size_t offset = paragraphStarts_[paragraph];
        VisualText visual =
            paragraphs_[paragraph].Line(span.start - offset, span.contentEnd - offset);
        ShapedLine line;
        // Counting from the code point before gives dropped marks at the break to this line: with
        // kept_ 0, 2, 3 a span at 1 starts at text index 1, not 2. It also works for an empty last
        // line, where kept_[span.start] would not exist.
        line.start = span.start == 0 ? 0 : kept_[span.start - 1] + 1;
        line.width = VisualWidth(visual, offset);
        line.rightToLeft = paragraphs_[paragraph].isRightToLeft();
        line.endsInsideWord = span.endsInsideWord;
        line.endColumn = visual.endColumn;
        // Moved only after VisualWidth has read the code points.
        line.visual = std::move(visual.codePoints);
        line.textIndices.reserve(visual.logicalIndices.size());
        for (size_t index : visual.logicalIndices) {
            line.textIndices.push_back(kept_[index + offset]);
        }
        return line;
    }

    std::vector<size_t> kept_;      // text index of each prepared code point
    std::u32string prepared_;       // logical order, digits chosen, marks left out
    std::u32string shaped_;         // prepared_ in presentation forms, still logical order
    std::vector<uint32_t> faceOf_;  // per prepared code point, an index into faces_
    std::vector<FaceRun> faces_;
    // Ascending prepared indices, parallel to paragraphs_; the search in Line needs both.
    std::vector<size_t> paragraphStarts_;
    std::vector<BidiParagraph> paragraphs_;
};
}  // namespace

std::vector<ShapedLine> ShapeIntoLines(std::u32string_view text, const std::vector<FaceRun>& faces,
                                       float maxWidth, bool wrap, const ShapingOptions& options) {
    return Shaper(text, faces, options).Lines(maxWidth, wrap);
}

}  // namespace engine
