/*
 * Turns a label's text into lines ready for drawing and measures how they fit the rectangle. The
 * getters go through CurrentLayout, which keeps one cached layout until something in its key
 * differs. On a miss, LaidOutText bounds and parses the text, then LayOut breaks it into lines,
 * once at fontSize or repeatedly under BestFit. Positions are not cached: LineTopLeft derives them
 * from the lines and the current alignment. The cache is mutable, so a const call may write to it.
 */
#include "engine/canvas/LabelBase.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/text/ShapedLines.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {
// Layout sums measured widths in floats; a rounding crumb is no overflow.
constexpr float kFitTolerance = 0.5f;

// A size tag's size when the label's font is drawn at `shown` instead of `declared`.
int ScaledSize(int tagged, int shown, int declared) {
    // Keeps a tag in proportion to the label: a tag of 40 in a label declared at 36 and shown at
    // 18 gives 40 * 18 / 36 = 20. A declared size of zero or less cannot be divided by, so the tag
    // stays as written.
    if (shown == declared || declared <= 0) {
        return tagged;
    }
    return std::max(
        1, static_cast<int>(std::lround(static_cast<float>(tagged) * static_cast<float>(shown) /
                                        static_cast<float>(declared))));
}

// The style runs of a shown line, in drawing order: consecutive code points of the same run of
// the text stay one run.
std::vector<StyleRun> ShownRuns(const ShapedLine& line, const std::vector<uint32_t>& runOf,
                                const RichText& styled) {
    std::vector<StyleRun> runs;
    for (size_t i = 0; i < line.textIndices.size(); ++i) {
        // textIndices leads from drawn position i back to the plain text. Reordering can part
        // neighbours, so one run of the text may come out as several here.
        const StyleRun& source = styled.runs[runOf[line.textIndices[i]]];
        if (!runs.empty() && i > 0 &&
            runOf[line.textIndices[i - 1]] == runOf[line.textIndices[i]]) {
            ++runs.back().length;
            continue;
        }
        StyleRun run = source;
        run.start = i;
        run.length = 1;
        runs.push_back(run);
    }
    return runs;
}
}  // namespace

RichText LabelBase::LaidOutText(bool& cut) const {
    cut = false;
    const std::string* source = &text_;
    std::string bounded;
    // A code point takes at least one byte, so a text with no more bytes than the bound cannot
    // exceed it and skips the decoding.
    if (text_.size() > kMaxLaidOutCodePoints) {
        // A code point takes at most four bytes: this beginning holds one more than the bound
        // whenever the text has more.
        size_t enough = (kMaxLaidOutCodePoints + 1) * 4;
        std::u32string codePoints = DecodeUtf8(std::string_view(text_).substr(0, enough));
        if (codePoints.size() > kMaxLaidOutCodePoints) {
            codePoints.resize(kMaxLaidOutCodePoints);
            bounded = EncodeUtf8(codePoints);
            source = &bounded;
            cut = true;
        }
    }
    // The bound was applied to the text as written, so tags count towards it.
    return readsMarkup() ? RichText::Parse(*source) : RichText::Plain(*source);
}

const LabelBase::Layout& LabelBase::CurrentLayout() const {
    Vec2 size = rectTransform().Size();
    // Whatever LayOut or BestFit depends on must be in this key, or a change to it would keep
    // showing the old lines. Alignment is left out because it moves lines without breaking them
    // differently.
    LayoutKey key{text_,
                  readsMarkup(),
                  fontSize,
                  size,
                  wrap,
                  isBold(),
                  bestFit,
                  minFontSize,
                  lineSpacing,
                  shaping(),
                  InterfaceRightToLeft()};
    if (layoutValid_ && key == layoutKey_) {
        return layout_;
    }
    bool cut = false;
    RichText styled = LaidOutText(cut);
    layout_ = bestFit ? BestFit(styled, size) : LayOut(styled, fontSize, size);
    // Set after fitting because LayOut starts from a fresh LabelFit. BestFit thus judges only the
    // kept beginning, and a cut text does not force the smallest size.
    layout_.fit.cut = cut;
    layout_.fit.fits = layout_.fit.fits && !cut;
    layoutKey_ = std::move(key);
    layoutValid_ = true;
    return layout_;
}

LabelBase::Layout LabelBase::LayOut(const RichText& styled, int size, Vec2 available) const {
    std::u32string plain = DecodeUtf8(styled.plain);
    std::vector<FaceRun> faces;
    std::vector<uint32_t> runOf(plain.size());
    for (size_t r = 0; r < styled.runs.size(); ++r) {
        const StyleRun& run = styled.runs[r];
        int runSize = run.size > 0 ? ScaledSize(run.size, size, fontSize) : size;
        faces.push_back({run.start, run.length, runSize, isBold() || run.bold});
        std::fill_n(runOf.begin() + static_cast<std::ptrdiff_t>(run.start), run.length,
                    static_cast<uint32_t>(r));
    }
    Layout layout;
    LabelFit& fit = layout.fit;
    int tallest = size;  // letters drawn larger by a size tag reach above their line
    for (const FaceRun& face : faces) {
        tallest = std::max(tallest, face.size);
    }
    for (const ShapedLine& line : ShapeIntoLines(plain, faces, available.x, wrap, shaping())) {
        // Counting from the character before the line keeps markup with the later line: in
        // "a\n<b>c" the second line starts at plain index 2, and sourceIndex[1] + 1 = 2 is the
        // '<', while sourceIndex[2] would be 5, the 'c'.
        LabelLine shown;
        // Back to text indices, markup included.
        shown.startIndex = line.start == 0 ? 0 : styled.sourceIndex[line.start - 1] + 1;
        shown.width = line.width;
        shown.rightToLeft = line.rightToLeft;
        shown.shown = EncodeUtf8(line.visual);
        shown.endColumn = line.endColumn;
        shown.runs = ShownRuns(line, runOf, styled);
        for (StyleRun& run : shown.runs) {
            run.size = run.size > 0 ? ScaledSize(run.size, size, fontSize) : 0;
        }
        fit.wordBroken |= line.endsInsideWord;
        fit.needed.x = std::max(fit.needed.x, line.width);
        layout.lines.push_back(std::move(shown));
    }
    fit.fontSize = size;
    fit.available = available;
    float lineHeight = LineHeight(size, isBold()) * lineSpacing;
    // Three lines with a line height of 40 and tallest letters of 36 need 2 * 40 + 36 = 116.
    fit.needed.y =
        lineHeight * static_cast<float>(layout.lines.size() - 1) + static_cast<float>(tallest);
    fit.fits = !fit.wordBroken && fit.needed.x <= available.x + kFitTolerance &&
               fit.needed.y <= available.y + kFitTolerance;
    return layout;
}

// The largest size from fontSize down to minFontSize whose layout fits; the floor when none
// does. Fitting grows with shrinking size, so the sizes are searched by halving.
LabelBase::Layout LabelBase::BestFit(const RichText& styled, Vec2 available) const {
    // The upper bound is at least 1, as std::clamp needs ordered limits. With fontSize 36 and
    // minFontSize 10, size 10 is laid out first as the fallback, then 23, then the middle of 24 to
    // 36 or of 11 to 22.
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

// The reference points into the cache, so its contents are replaced by the next layout after a
// change to the label.
const std::vector<LabelLine>& LabelBase::lines() const {
    return CurrentLayout().lines;
}

std::string LabelBase::shownText() const {
    const std::vector<LabelLine>& laidOut = lines();
    std::string shown;
    for (size_t i = 0; i < laidOut.size(); ++i) {
        shown += (i == 0 ? "" : "\n") + laidOut[i].shown;
    }
    return shown;
}

Vec2 LabelBase::LineTopLeft(size_t index) const {
    Rect area = rectTransform().rect();
    const std::vector<LabelLine>& laidOut = lines();
    float height = lineHeight();
    float total = height * static_cast<float>(laidOut.size());
    // In a rectangle 100 high, three lines of 20 leave 40 spare; a fraction of 0.5 starts them 20
    // below the top edge. Lines taller than the rectangle make the spare space negative, so the
    // same fraction starts them above it.
    float top = area.yMax() - (area.height - total) * VerticalFractionFromTop(alignment);
    float width = index < laidOut.size() ? laidOut[index].width : 0.0f;
    return {area.xMin + (area.width - width) * HorizontalFraction(alignment),
            top - height * static_cast<float>(index)};
}

int LabelBase::shownFontSize() const {
    return CurrentLayout().fit.fontSize;
}

LabelFit LabelBase::fit() const {
    return CurrentLayout().fit;
}

float LabelBase::lineHeight() const {
    // Must stay the same formula as in LayOut, or the drawn spacing would disagree with
    // fit().needed.
    return LineHeight(shownFontSize(), isBold()) * lineSpacing;
}

}  // namespace engine
