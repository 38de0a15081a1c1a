#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "engine/canvas/Alignment.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RichText.h"

namespace engine {

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// What happens to lines below the rectangle: drawn anyway, or left out when drawing.
enum class VerticalOverflow { Overflow, Truncate };

// One generated line: the code point index in displayedText() (markup included) where it starts,
// and its width in canvas units. The characters the break left (a space, a line feed) stay at
// the end of the line before; markup between two lines opens the later one.
struct LabelLine {
    size_t startIndex = 0;
    float width = 0.0f;
};

// The machinery every label kind shares: text, font size and style, alignment, wrapping inside
// its rectangle, optional markup, and the lines it breaks its text into. The kinds themselves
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

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    // The text actually laid out and drawn; a subclass may show a transformed copy (a shaped
    // right-to-left text) while text() keeps what was written.
    virtual std::string displayedText() const { return text_; }
    // displayedText() with its markup handled when richText is on, else as it is.
    RichText styledText() const;

    // The lines the displayed text breaks into for the rectangle's current width; always
    // current (recomputed when text, size, font size or wrapping changed).
    const std::vector<LabelLine>& lines() const;
    float lineHeight() const;
    // Width of the widest line without wrapping, and the height of all lines at current width.
    float preferredWidth() const;
    float preferredHeight() const;

    virtual bool isWorldSpace() const { return false; }
    bool isBold() const {
        return fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldItalic;
    }

  protected:
    explicit LabelBase(bool richTextByDefault) : richText(richTextByDefault) {}

  private:
    struct LayoutKey {
        std::string text;
        bool richText = false;
        int fontSize = 0;
        float width = 0.0f;
        bool wrap = false;
        bool bold = false;
        bool operator==(const LayoutKey&) const = default;
    };

    std::string text_;
    mutable LayoutKey layoutKey_;
    mutable bool layoutValid_ = false;
    mutable std::vector<LabelLine> lines_;
};

}  // namespace engine
