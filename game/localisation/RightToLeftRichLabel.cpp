/*
 * Shapes the text when it is asked for and reuses the result until something the shaping depends
 * on changes.
 */
#include "game/localisation/RightToLeftRichLabel.h"

namespace game {

std::string RightToLeftRichLabel::displayedText() const {
    ShapingKey key = CurrentKey();
    if (!shapedValid_ || key != shapedFor_) {
        shapedFor_ = std::move(key);
        shaped_ = Shape();
        shapedValid_ = true;
    }
    return shaped_;
}

RightToLeftRichLabel::ShapingKey RightToLeftRichLabel::CurrentKey() const {
    // Whatever Shape reads must be listed here, or a change to it would leave the old shaping in
    // use. Of the size only the width counts.
    return {text(),
            switches.preserveNumbers,
            switches.fixTags,
            switches.farsi,
            switches.forceFix,
            fontSize,
            rectTransform().Size().x,
            wrap,
            isBold()};
}

std::string RightToLeftRichLabel::Shape() const {
    // With forceFix on, even a text without right-to-left letters is shaped.
    if (!switches.forceFix && !engine::ContainsRightToLeft(text())) {
        return text();
    }
    return engine::ShapeArabicMultiline(text(), fontSize, rectTransform().Size().x, wrap, isBold(),
                                        switches);
}

}  // namespace game
