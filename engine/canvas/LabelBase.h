#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/canvas/Alignment.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RichText.h"
#include "engine/core/Vec2.h"
#include "engine/text/ShapingOptions.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// What happens to lines below the rectangle: drawn anyway, or left out when drawing.
enum class VerticalOverflow { Overflow, Truncate };

// One generated line: the code point index in text() (markup included) where it starts, its
// width in canvas units, and what it shows. The characters the break left (a space, a line feed)
// stay at the end of the line before; markup between two lines opens the later one.
struct LabelLine {
    size_t startIndex = 0;
    float width = 0.0f;
    bool rightToLeft = false;  // its paragraph reads right to left
    // The line as drawn: markup removed, Arabic in its joined forms, in drawing order (left to
    // right on the screen), with the style runs of that text.
    std::string shown;
    std::vector<StyleRun> runs;
    // Code points of `shown` left of an insertion point after the line's last character.
    size_t endColumn = 0;
};

// How a label's text fits its rectangle, as laid out now. `needed` is the width of the widest
// line and the height of the lines at the font size shown (the last line needs the height of
// its letters, not the gap down to a line below, and letters enlarged by a size tag need their
// own height); `available` is the rectangle's size.
// A word is broken when it was wider than the rectangle on its own and had to be split between
// characters; text beyond what a label lays out is cut.
struct LabelFit {
    bool fits = true;  // no line wider or taller than the rectangle, no word broken, nothing cut
    bool wordBroken = false;
    bool cut = false;
    Vec2 needed{};
    Vec2 available{};
    int fontSize = 0;  // the size shown: fontSize, or smaller with best fit
};

// The machinery every label kind shares: text, font size and style, alignment, wrapping inside
// its rectangle, optional markup, and the lines it breaks its text into. The text is kept as
// written (logical order) and shaped only where it is laid out: each line is reordered for the
// reading direction of its paragraph and Arabic letters are joined. The kinds themselves
// are Label, RichLabel, WorldLabel and RichWorldLabel; each derives from this class alone, so
// GetComponent<Label>() finds plain interface labels only. Use LabelBase for "any label".
class LabelBase : public Graphic {
  public:
    int fontSize = 36;
    FontStyle fontStyle = FontStyle::Normal;
    Alignment alignment = Alignment::UpperLeft;
    bool wrap = true;  // break lines at the rectangle's width
    VerticalOverflow overflow = VerticalOverflow::Overflow;
    bool richText = false;
    float lineSpacing = 1.0f;  // multiple of the font's line height
    // Best fit: the font shrinks in steps of one unit, down to minFontSize, until the text fits
    // the rectangle (width and height) with no word broken. At the floor a word still wider
    // than the rectangle is broken between characters.
    bool bestFit = false;
    int minFontSize = 1;

    void SetBestFit(int minSize) {
        bestFit = true;
        minFontSize = minSize;
    }

    // At most this many code points of the text are laid out and drawn; the rest is cut.
    static constexpr size_t kMaxLaidOutCodePoints = 16384;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // The lines the text breaks into for the rectangle; always current (recomputed when text,
    // size, font size, wrapping, best fit or shaping changed).
    const std::vector<LabelLine>& lines() const;
    // The shown lines joined by line feeds: the text as it reads on the screen, left to right.
    std::string shownText() const;
    // Where line `index` is drawn: the top-left corner of its box in the label's local space,
    // placed by the alignment (all lines together vertically, each line on its own across).
    Vec2 LineTopLeft(size_t index) const;
    // The font size the lines are laid out and drawn at.
    int shownFontSize() const;
    LabelFit fit() const;
    float lineHeight() const;
    virtual bool isWorldSpace() const { return false; }
    bool isBold() const {
        return fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldItalic;
    }

  protected:
    explicit LabelBase(bool richTextByDefault) : richText(richTextByDefault) {}

    // How the text is shaped, and whether markup is read (richText); kinds may choose otherwise.
    virtual ShapingOptions shaping() const { return {}; }
    virtual bool readsMarkup() const { return richText; }

  private:
    struct LayoutKey {
        std::string text;
        bool richText = false;
        int fontSize = 0;
        Vec2 size{};
        bool wrap = false;
        bool bold = false;
        bool bestFit = false;
        int minFontSize = 0;
        float lineSpacing = 0.0f;
        ShapingOptions shaping;
        bool interfaceRightToLeft = false;
        bool operator==(const LayoutKey&) const = default;
    };
    struct Layout {
        std::vector<LabelLine> lines;
        LabelFit fit;
    };

    const Layout& CurrentLayout() const;
    RichText LaidOutText(bool& cut) const;
    Layout LayOut(const RichText& styled, int size, Vec2 available) const;
    Layout BestFit(const RichText& styled, Vec2 available) const;

    std::string text_;
    mutable LayoutKey layoutKey_;
    mutable bool layoutValid_ = false;
    mutable Layout layout_;
};

}  // namespace engine
