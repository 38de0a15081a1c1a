#include "engine/text/LineBreaker.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {
constexpr char32_t kSpace = U' ';
}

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
    size_t lineStart = begin;
    bool lineHasContent = false;
    size_t position = begin;
    while (true) {
        size_t wordStart = SkipSpaces(position, end);
        if (wordStart == end) {
            break;
        }
        size_t wordEnd = SkipWord(wordStart, end);
        if (measure_(lineStart, wordEnd) <= maxWidth_) {
            lineHasContent = true;
            position = wordEnd;
        } else if (lineHasContent) {
            AddLine(lineStart, wordStart);
            lineStart = position = wordStart;
            lineHasContent = false;
        } else {
            size_t pieceEnd = FittingPrefixEnd(lineStart, wordEnd);
            if (pieceEnd == wordEnd) {
                // A last character wider than the line: it stays, as the line's content.
                lineHasContent = true;
                position = wordEnd;
                continue;
            }
            AddLine(lineStart, pieceEnd);
            lineStart = position = pieceEnd;
        }
    }
    AddLine(lineStart, end);
}

// The end of the longest beginning of [start, wordEnd) that fits, at least one character, so
// breaking always moves on. The whole range is known not to fit.
size_t LineBreaker::FittingPrefixEnd(size_t start, size_t wordEnd) const {
    size_t fitting = start + 1;
    size_t low = start + 2;
    size_t high = wordEnd - 1;
    while (low <= high) {
        size_t middle = low + (high - low) / 2;
        if (measure_(start, middle) <= maxWidth_) {
            fitting = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return fitting;
}

void LineBreaker::AddLine(size_t start, size_t end) {
    size_t contentEnd = end;
    while (contentEnd > start && text_[contentEnd - 1] == kSpace) {
        --contentEnd;
    }
    float width = contentEnd > start ? measure_(start, contentEnd) : 0.0f;
    lines_.push_back({start, contentEnd, width});
}

size_t LineBreaker::SkipSpaces(size_t position, size_t end) const {
    while (position < end && text_[position] == kSpace) {
        ++position;
    }
    return position;
}

size_t LineBreaker::SkipWord(size_t position, size_t end) const {
    while (position < end && text_[position] != kSpace) {
        ++position;
    }
    return position;
}

}  // namespace engine
