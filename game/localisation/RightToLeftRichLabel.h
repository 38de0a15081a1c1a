#pragma once

#include <string>

#include "engine/canvas/RichLabel.h"
#include "engine/text/RightToLeft.h"

namespace game {

// An interface rich-text label for right-to-left text. It keeps the text as written and shows a
// shaped copy: presentation forms in visual order, broken into lines for the label's width
// before each line is reordered, so the top line holds the beginning of the text. Text without
// right-to-left letters is shown as written unless the force-fix switch is on.
class RightToLeftRichLabel : public engine::RichLabel {
  public:
    // The four switches: preserveNumbers, fixTags, farsi and forceFix. The shown copy follows
    // every change of them, of the text and of the label's size, font or wrapping.
    engine::RightToLeftOptions switches;

    std::string displayedText() const override;

  private:
    struct ShapingKey {
        std::string text;
        bool preserveNumbers = false;
        bool fixTags = false;
        bool farsi = false;
        bool forceFix = false;
        int fontSize = 0;
        float width = 0.0f;
        bool wrap = false;
        bool bold = false;
        bool operator==(const ShapingKey&) const = default;
    };

    ShapingKey CurrentKey() const;
    std::string Shape() const;

    mutable ShapingKey shapedFor_;
    mutable bool shapedValid_ = false;
    mutable std::string shaped_;
};

}  // namespace game
