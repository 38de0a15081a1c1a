#pragma once

#include "engine/canvas/RichLabel.h"
#include "engine/text/RightToLeft.h"

namespace game {

// An interface rich-text label for right-to-left text with the four switches of the
// right-to-left text library. Like every label it keeps the text as written and shows it
// shaped, line by line after breaking, so the top line holds the beginning of the text; the
// switches choose how: force-fix lays out every paragraph right to left (otherwise only those
// with right-to-left letters), preserve-numbers and farsi choose the digits, fix-tags keeps
// markup as markup (off: tags are shown as text).
class RightToLeftRichLabel : public engine::RichLabel {
  public:
    engine::RightToLeftOptions switches;

  protected:
    engine::ShapingOptions shaping() const override { return switches.shaping(); }
    bool readsMarkup() const override { return richText && switches.fixTags; }
};

}  // namespace game
