#include "engine/canvas/LabelBase.h"

#include <algorithm>

#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {
// Room for rounding: a line measured exactly as wide as its rectangle fits.
constexpr float kFitTolerance = 0.01f;

// Whether the line that starts at `start` continues a word of the line before.
bool StartsInsideAWord(std::u32string_view plain, size_t start) {
    return start > 0 && start < plain.size() && plain[start - 1] != U' ' &&
           plain[start - 1] != U'\n';
}
}  // namespace

RichText LabelBase::styledText() const {
    return richText ? RichText::Parse(displayedText()) : RichText::Plain(displayedText());
}

const LabelBase::Layout& LabelBase::CurrentLayout() const {
    Vec2 size = rectTransform().Size();
    LayoutKey key{displayedText(), richText, fontSize,    size,       wrap,
                  isBold(),        bestFit,  minFontSize, lineSpacing};
    if (layoutValid_ && key == layoutKey_) {
        return layout_;
    }
    RichText styled = styledText();
    layout_ = bestFit ? BestFit(styled, size) : LayOut(styled, fontSize, size);
    layoutKey_ = std::move(key);
    layoutValid_ = true;
    return layout_;
}

LabelBase::Layout LabelBase::LayOut(const RichText& styled, int size, Vec2 available) const {
    Layout layout;
    std::u32string plain = DecodeUtf8(styled.plain);
    for (const TextLine& line : BreakLines(styled.plain, size, available.x, wrap, isBold())) {
        // Back to displayed-text indices: a line starts right after the last visible character
        // of the line before, so markup between two lines opens the later one.
        size_t visible = std::min(line.startIndex, styled.sourceIndex.size() - 1);
        size_t start = visible == 0 ? 0 : styled.sourceIndex[visible - 1] + 1;
        layout.lines.push_back({start, line.width});
        layout.fit.wordBroken |= StartsInsideAWord(plain, line.startIndex);
        layout.fit.needed.x = std::max(layout.fit.needed.x, line.width);
    }
    LabelFit& fit = layout.fit;
    fit.fontSize = size;
    fit.available = available;
    fit.needed.y =
        LineHeight(size, isBold()) * lineSpacing * static_cast<float>(layout.lines.size());
    fit.fits = !fit.wordBroken && !fit.cut && fit.needed.x <= available.x + kFitTolerance &&
               fit.needed.y <= available.y + kFitTolerance;
    return layout;
}

// The largest size from fontSize down to minFontSize whose layout fits; the floor when none
// does. Fitting grows with shrinking size, so the sizes are searched by halving.
LabelBase::Layout LabelBase::BestFit(const RichText& styled, Vec2 available) const {
    int floor = std::clamp(minFontSize, 1, std::max(fontSize, 1));
    Layout best = LayOut(styled, floor, available);
    int low = floor + 1;
    int high = fontSize;
    while (low <= high) {
        int middle = low + (high - low) / 2;
        Layout tried = LayOut(styled, middle, available);
        if (tried.fit.fits) {
            best = std::move(tried);
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

const std::vector<LabelLine>& LabelBase::lines() const {
    return CurrentLayout().lines;
}

int LabelBase::shownFontSize() const {
    return CurrentLayout().fit.fontSize;
}

LabelFit LabelBase::fit() const {
    return CurrentLayout().fit;
}

float LabelBase::lineHeight() const {
    return LineHeight(shownFontSize(), isBold()) * lineSpacing;
}

float LabelBase::preferredWidth() const {
    float widest = 0.0f;
    for (const TextLine& line :
         BreakLines(styledText().plain, shownFontSize(), 0.0f, false, isBold())) {
        widest = std::max(widest, line.width);
    }
    return widest;
}

float LabelBase::preferredHeight() const {
    return lineHeight() * static_cast<float>(lines().size());
}

}  // namespace engine
