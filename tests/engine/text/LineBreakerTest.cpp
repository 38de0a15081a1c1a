#include "engine/text/LineBreaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LineBreaker;

// Every code point 10 units wide.
const LineBreaker::Measure kMonospace{
    [](size_t begin, size_t end) { return 10.0f * static_cast<float>(end - begin); },
    [](size_t) { return 10.0f; }};

std::vector<std::pair<size_t, size_t>> Lines(std::u32string_view text, float width) {
    std::vector<std::pair<size_t, size_t>> lines;
    for (const engine::LineSpan& line : LineBreaker::Break(text, width, true, kMonospace)) {
        lines.emplace_back(line.start, line.contentEnd);
    }
    return lines;
}

// A typed name may hold flags: each is two regional indicators, which must neither stop the
// breaking nor be split.
TEST(LineBreakerTest, FlagsBreakLikeAWordAndStayWhole) {
    const std::u32string text = U"go \U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7 now";
    using Lines_ = std::vector<std::pair<size_t, size_t>>;
    EXPECT_EQ(Lines(text, 50.0f), (Lines_{{0, 2}, {3, 7}, {8, 11}}));
    EXPECT_EQ(Lines(text, 70.0f), (Lines_{{0, 7}, {8, 11}}));
}

}  // namespace
