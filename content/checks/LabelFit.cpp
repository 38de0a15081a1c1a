#include "content/checks/LabelFit.h"

#include <algorithm>
#include <string>

#include "engine/text/Utf8.h"

namespace content {

namespace {
// Layout sums glyph advances in floats; a rounding crumb is no overflow.
constexpr float kTolerance = 0.5f;

// Characters after or before which a line may end without cutting a word.
bool EndsOrStartsWord(char32_t c) {
    return c == U' ' || c == U'\n' || c == U'\t' || c == U'-' || c == U'/' || c == 0x00A0 ||
           c == 0x2010 || c == 0x2013 || c == 0x2014 || c == 0x200B;
}
}  // namespace

bool LabelFit::fits() const {
    return !wordBroken && needed.x <= available.x + kTolerance &&
           needed.y <= available.y + kTolerance;
}

LabelFit LabelFit::Of(const engine::LabelBase& label) {
    LabelFit fit;
    fit.available = label.rectTransform().Size();
    const std::vector<engine::LabelLine>& lines = label.lines();
    for (const engine::LabelLine& line : lines) {
        fit.needed.x = std::max(fit.needed.x, line.width);
    }
    // The last line needs the height of its letters, not the gap down to a line below.
    fit.needed.y = label.lineHeight() * static_cast<float>(lines.size() - 1) +
                   static_cast<float>(label.fontSize);
    engine::Rect rect = label.rectTransform().rect();
    float spareX = rect.width - fit.needed.x;
    float spareY = rect.height - fit.needed.y;
    fit.textArea = {
        rect.xMin + spareX * engine::HorizontalFraction(label.alignment),
        rect.yMax() - fit.needed.y - spareY * engine::VerticalFractionFromTop(label.alignment),
        fit.needed.x, fit.needed.y};
    std::u32string text = engine::DecodeUtf8(label.displayedText());
    for (size_t i = 1; i < lines.size(); ++i) {
        size_t start = lines[i].startIndex;
        if (start == 0 || start >= text.size()) {
            continue;
        }
        if (!EndsOrStartsWord(text[start - 1]) && !EndsOrStartsWord(text[start])) {
            fit.wordBroken = true;
        }
    }
    return fit;
}

}  // namespace content
