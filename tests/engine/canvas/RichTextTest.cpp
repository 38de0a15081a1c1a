/*
 * Checks that rich text markup is parsed into plain text, runs of equal style and a map from plain
 * positions back to the marked-up source. Markup that can't be applied must survive as ordinary
 * text.
 */
#include <gtest/gtest.h>

#include "engine/canvas/RichText.h"

using engine::Color;
using engine::RichText;

namespace {

TEST(RichTextTest, TagsAreRemovedAndBecomeRuns) {
    RichText text = RichText::Parse("Hi <color=#ff000080><b>Red</b> <size=20>x</size></color>!");
    EXPECT_EQ(text.plain, "Hi Red x!");
    ASSERT_EQ(text.runs.size(), 5u);
    EXPECT_FALSE(text.runs[0].hasColor);  // "Hi "
    EXPECT_EQ(text.runs[1].length, 3u);   // "Red"
    EXPECT_TRUE(text.runs[1].bold);
    EXPECT_EQ(text.runs[1].color, (Color{1, 0, 0, 128.0f / 255.0f}));
    EXPECT_FALSE(text.runs[2].bold);  // " "
    EXPECT_TRUE(text.runs[2].hasColor);
    EXPECT_EQ(text.runs[3].size, 20);     // "x"
    EXPECT_FALSE(text.runs[4].hasColor);  // "!"
    // Plain index → marked-up index: 'R' sits after "Hi " and two tags.
    EXPECT_EQ(text.sourceIndex[3], 23u);
    // The map has one extra entry for the end of the text, equal to the source length.
    EXPECT_EQ(text.sourceIndex.back(), 57u);
}

TEST(RichTextTest, UnknownMalformedOrUnopenedTagsStayAsText) {
    for (const char* kept : {"a <u>b</u>", "<color=#12>x", "<size=big>x", "x</b>", "1 < 2 > 0",
                             "<b", "<color=#gg0000>x"}) {
        SCOPED_TRACE(kept);
        EXPECT_EQ(RichText::Parse(kept).plain, kept);
    }
}

TEST(RichTextTest, NestedColoursCloseInnermostFirstAndPlainIgnoresTags) {
    RichText text = RichText::Parse("<color=red>a<color=#0000ff>b</color>c</color>");
    EXPECT_EQ(text.plain, "abc");
    ASSERT_EQ(text.runs.size(), 3u);
    // Closing the inner colour brings the outer red back, so the first and last runs match.
    EXPECT_EQ(text.runs[0].color, text.runs[2].color);
    EXPECT_EQ(text.runs[1].color, (Color{0, 0, 1, 1}));

    RichText plain = RichText::Plain("<b>ё</b>");
    EXPECT_EQ(plain.plain, "<b>ё</b>");
    // Entries count code points, not bytes: eight characters, with the two-byte letter counted
    // once, plus the end entry.
    EXPECT_EQ(plain.sourceIndex.size(), 9u);
}

}  // namespace
