#include "engine/text/LineBreaker.h"

#include <fribidi.h>
#include <linebreak.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>

namespace engine {

namespace {
constexpr char32_t kSpace = U' ';

// Widths are summed from separately measured stretches, which can differ from the whole line
// measured at once by a little kerning; a line this close to the width is measured whole.
float Tolerance(float maxWidth) {
    return 2.0f + 0.01f * maxWidth;
}

bool IsRegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// breaksAfter[i]: a line may end after code point i of the paragraph (the last one always).
std::vector<char> BreakOpportunities(std::u32string_view paragraph) {
    static std::once_flag tables;
    std::call_once(tables, init_linebreak);
    // The libunibreak of Debian 12 aborts on a regional indicator (half of a flag): it is handed
    // a letter in its place, which keeps flags whole, like a word.
    std::u32string text(paragraph);
    std::replace_if(text.begin(), text.end(), IsRegionalIndicator, U'A');
    std::vector<char> breaks(text.size());
    if (!text.empty()) {
        static_assert(sizeof(utf32_t) == sizeof(char32_t));
        set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(text.data()), text.size(), nullptr,
                             breaks.data());
    }
    for (char& kind : breaks) {
        kind = kind == LINEBREAK_ALLOWBREAK || kind == LINEBREAK_MUSTBREAK;
    }
    return breaks;
}

bool ContinuesCluster(char32_t c) {
    return fribidi_get_bidi_type(c) == FRIBIDI_TYPE_NSM || c == 0x200D ||
           (c >= 0xFE00 && c <= 0xFE0F);
}
}  // namespace

std::vector<LineSpan> LineBreaker::Break(std::u32string_view text, float maxWidth, bool wrap,
                                         const Measure& measure) {
    LineBreaker breaker(text, maxWidth, measure);
    bool wrapping = wrap && maxWidth > 0.0f;  // also false for NaN
    ForEachParagraph(text, [&](size_t begin, size_t end) {
        if (wrapping) {
            breaker.WrapParagraph(begin, end);
        } else {
            breaker.AddLine(begin, end);
        }
    });
    return std::move(breaker.lines_);
}

void LineBreaker::ForEachParagraph(std::u32string_view text,
                                   const std::function<void(size_t begin, size_t end)>& visit) {
    size_t begin = 0;
    while (true) {
        size_t end = std::min(text.find(U'\n', begin), text.size());
        visit(begin, end);
        if (end == text.size()) {
            return;
        }
        begin = end + 1;
    }
}

void LineBreaker::WrapParagraph(size_t begin, size_t end) {
    std::vector<char> breaks = BreakOpportunities(text_.substr(begin, end - begin));
    lineStart_ = begin;
    lineWidth_ = 0.0f;
    lineHasContent_ = false;
    size_t segmentStart = begin;
    for (size_t i = begin; i < end; ++i) {
        if (breaks[i - begin] != 0) {
            PlaceSegment(segmentStart, i + 1);
            segmentStart = i + 1;
        }
    }
    AddLine(lineStart_, end);
}

// Adds the stretch [start, end) between two break opportunities to the line, or starts a new
// line with it.
void LineBreaker::PlaceSegment(size_t start, size_t end) {
    size_t contentEnd = ContentEnd(start, end);
    float spaces = SpacesWidth(contentEnd, end);
    if (contentEnd == start) {
        lineWidth_ += spaces;
        return;
    }
    if (lineHasContent_) {
        float estimate = lineWidth_ + measure_.width(start, contentEnd);
        if (Fits(estimate, contentEnd)) {
            lineWidth_ = estimate + spaces;
            return;
        }
        AddLine(lineStart_, start);
        lineStart_ = start;
    }
    // The first word of the line, after any spaces that open the paragraph.
    float width = measure_.width(lineStart_, contentEnd);
    if (width <= maxWidth_) {
        lineWidth_ = width + spaces;
    } else {
        BreakWord(contentEnd);
        lineWidth_ += spaces;
    }
    lineHasContent_ = true;
}

bool LineBreaker::Fits(float estimate, size_t contentEnd) const {
    if (std::abs(estimate - maxWidth_) > Tolerance(maxWidth_)) {
        return estimate <= maxWidth_;
    }
    return measure_.width(lineStart_, contentEnd) <= maxWidth_;
}

// Breaks the line's first word, [lineStart_, contentEnd), between clusters into lines that fit,
// each holding at least one cluster. What is left stays as the line being filled.
void LineBreaker::BreakWord(size_t contentEnd) {
    std::vector<size_t> clusterEnds;  // of the piece being filled
    float pieceWidth = 0.0f;
    size_t position = lineStart_;
    while (position < contentEnd) {
        size_t clusterEnd = NextClusterEnd(position, contentEnd);
        float advance = 0.0f;
        for (size_t i = position; i < clusterEnd; ++i) {
            advance += measure_.advance(i);
        }
        if (!clusterEnds.empty() && pieceWidth + advance > maxWidth_) {
            // Advances leave out kerning and overhangs: make sure the piece fits as drawn.
            while (clusterEnds.size() > 1 &&
                   measure_.width(lineStart_, clusterEnds.back()) > maxWidth_) {
                clusterEnds.pop_back();
            }
            size_t pieceEnd = clusterEnds.back();
            AddLine(lineStart_, pieceEnd, true);
            lineStart_ = position = pieceEnd;
            clusterEnds.clear();
            pieceWidth = 0.0f;
            continue;
        }
        pieceWidth += advance;
        clusterEnds.push_back(clusterEnd);
        position = clusterEnd;
    }
    lineWidth_ = pieceWidth;
}

size_t LineBreaker::NextClusterEnd(size_t position, size_t end) const {
    ++position;
    while (position < end && ContinuesCluster(text_[position])) {
        ++position;
    }
    return position;
}

size_t LineBreaker::ContentEnd(size_t start, size_t end) const {
    while (end > start && text_[end - 1] == kSpace) {
        --end;
    }
    return end;
}

float LineBreaker::SpacesWidth(size_t begin, size_t end) const {
    float width = 0.0f;
    for (size_t i = begin; i < end; ++i) {
        width += measure_.advance(i);
    }
    return width;
}

void LineBreaker::AddLine(size_t start, size_t end, bool endsInsideWord) {
    lines_.push_back({start, ContentEnd(start, end), endsInsideWord});
}

}  // namespace engine
