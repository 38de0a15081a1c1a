#include "engine/canvas/LabelBase.h"

#include <algorithm>

#include "engine/text/TextLayout.h"

namespace engine {

RichText LabelBase::styledText() const {
    return richText ? RichText::Parse(displayedText()) : RichText::Plain(displayedText());
}

const std::vector<LabelLine>& LabelBase::lines() const {
    LayoutKey key{displayedText(), richText, fontSize, rectTransform().Size().x, wrap, isBold()};
    if (layoutValid_ && key == layoutKey_) {
        return lines_;
    }
    RichText styled = styledText();
    lines_.clear();
    for (const TextLine& line : BreakLines(styled.plain, fontSize, key.width, wrap, key.bold)) {
        // Back to displayed-text indices: a line starts right after the last visible character
        // of the line before, so markup between two lines opens the later one.
        size_t visible = std::min(line.startIndex, styled.sourceIndex.size() - 1);
        size_t start = visible == 0 ? 0 : styled.sourceIndex[visible - 1] + 1;
        lines_.push_back({start, line.width});
    }
    layoutKey_ = std::move(key);
    layoutValid_ = true;
    return lines_;
}

float LabelBase::lineHeight() const {
    return LineHeight(fontSize, isBold()) * lineSpacing;
}

float LabelBase::preferredWidth() const {
    float widest = 0.0f;
    for (const TextLine& line : BreakLines(styledText().plain, fontSize, 0.0f, false, isBold())) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

float LabelBase::preferredHeight() const {
    return lineHeight() * static_cast<float>(lines().size());
}

}  // namespace engine
