/*
 * Checks how right-to-left text is shaped, first as whole strings and then as measured lines. The
 * plain tests pass strings through ShapeArabic and ContainsRightToLeft; the fixture tests shape
 * text into lines and look at what a line shows, its width and its map back to the logical text.
 * ShapeArabic also builds many of the expected values, so the presentation forms written out in
 * the first test are what pins the letter shapes for the others. The interface direction is
 * engine-wide state, which the test that changes it sets back at its end.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/text/RightToLeft.h"
#include "engine/text/ShapedLines.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace {

using engine::RightToLeftOptions;
using engine::ShapeArabic;

// Splits at runs of whitespace, line feeds included, so repeated or outer spaces give no empty
// words.
std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// logical is in reading order; visual lists code points from left to right as drawn.
struct ShapeCase {
    const char* name;
    std::string logical;
    std::u32string visual;
};

// Letters are reversed as well as shaped: beh, yeh, teh come out as teh final FE96, yeh medial
// FEF4, beh initial FE91. Reversal alone would turn the bracketed word into ")...(", so each
// bracket is also swapped for its partner.
TEST(RightToLeftTest, ArabicBecomesPresentationFormsInVisualOrder) {
    const std::vector<ShapeCase> cases = {
        // seen initial, lam-alef final ligature, meem isolated; read from the right
        {"salaam", "سلام", U"\uFEE1\uFEFC\uFEB3"},
        {"lam-alef alone", "لا", U"\uFEFB"},
        {"beh initial, yeh medial, teh final", "بيت", U"\uFE96\uFEF4\uFE91"},
        {"brackets are mirrored", "(بيت)", U"(\uFE96\uFEF4\uFE91)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::DecodeUtf8(ShapeArabic(c.logical)), c.visual) << c.name;
    }
}

// Marks are checked by relation: the word with them must equal the same word typed without. One
// Arabic word turns the whole paragraph right to left, even after a Latin beginning, so "Red" ends
// up on the right. Paragraphs are ordered separately: "Hello." after the line feed keeps its full
// stop at the end.
TEST(RightToLeftTest, DiacriticsAreLeftOutAndLeftToRightRunsKeepTheirOrder) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"يتقدّم حاجزًا", ShapeArabic("يتقدم حاجزا")},
        {"العدد 123", "123 " + ShapeArabic("العدد")},
        {"مرحبا Homeward", "Homeward " + ShapeArabic("مرحبا")},
        {"Red يفوز", ShapeArabic("يفوز") + " Red"},
        {"Hello, world (1).", "Hello, world (1)."},
        {"سلام\nHello.", ShapeArabic("سلام") + "\nHello."},
    };
    for (const auto& [logical, visual] : cases) {
        EXPECT_EQ(ShapeArabic(logical), visual) << logical;
    }
}

TEST(RightToLeftTest, TheSwitchesChangeDigitsAndDirection) {
    RightToLeftOptions indicDigits;
    indicDigits.preserveNumbers = false;
    // Copied, so preserveNumbers is false here too and the two results differ only in the set of
    // digits.
    RightToLeftOptions persianDigits = indicDigits;
    persianDigits.farsi = true;
    RightToLeftOptions forced;
    forced.forceFix = true;

    EXPECT_EQ(ShapeArabic("العدد 123", indicDigits), "١٢٣ " + ShapeArabic("العدد"));
    EXPECT_EQ(ShapeArabic("العدد 123", persianDigits), "۱۲۳ " + ShapeArabic("العدد"));
    // No letter here is right-to-left. Forcing moves the full stop to the left end, while the
    // Latin words keep their order as one run.
    EXPECT_EQ(ShapeArabic("Hello world.", forced), ".Hello world");
}

// Hebrew and already shaped forms such as the lam-alef ligature count as well. Arabic-Indic digits
// alone do not, nor does empty text.
TEST(RightToLeftTest, OnlyRightToLeftLettersCount) {
    EXPECT_TRUE(engine::ContainsRightToLeft("Player سلام"));
    EXPECT_TRUE(engine::ContainsRightToLeft("שלום"));
    EXPECT_TRUE(engine::ContainsRightToLeft("\uFEFB"));
    EXPECT_FALSE(engine::ContainsRightToLeft("Игрок 1, ready?"));
    EXPECT_FALSE(engine::ContainsRightToLeft("١٢٣"));
    EXPECT_FALSE(engine::ContainsRightToLeft(""));
}

class RightToLeftLinesTest : public testing_support::EngineFixture {
  protected:
    static constexpr int kSize = 36;

    // One span covers the whole text, so a case has a single size. Callers pass 0 as maxWidth to
    // get the paragraph on one line.
    static std::vector<engine::ShapedLine> Lines(const std::string& text, float maxWidth,
                                                 engine::BaseDirection direction) {
        std::u32string codePoints = engine::DecodeUtf8(text);
        engine::ShapingOptions options;
        options.direction = direction;
        return engine::ShapeIntoLines(codePoints, {{0, codePoints.size(), kSize, false}}, maxWidth,
                                      true, options);
    }
};

// Lines must be broken in logical order and only then reversed one by one. Reversing the whole
// paragraph first would put the sentence's end on the top line.
TEST_F(RightToLeftLinesTest, AWrappedParagraphShowsItsBeginningOnTheTopLine) {
    std::string sentence =
        "يتقدّم اللاعب الأحمر إلى الأمام ويصل إلى المنطقة الآمنة قبل أن يعود إلى القاعدة";
    // Room for the first three words, measured as shaped and without the mark that shaping drops,
    // plus one unit of slack.
    float maxWidth = engine::MeasureWidth(ShapeArabic("يتقدم اللاعب الأحمر"), kSize) + 1.0f;

    std::vector<engine::ShapedLine> lines =
        Lines(sentence, maxWidth, engine::BaseDirection::OfLetters);

    ASSERT_GE(lines.size(), 3u);
    // Read each line right to left: together they give the sentence's words in order.
    std::vector<std::string> readWords;
    for (const engine::ShapedLine& line : lines) {
        std::string shown = engine::EncodeUtf8(line.visual);
        EXPECT_TRUE(line.rightToLeft);
        EXPECT_LE(line.width, maxWidth) << shown;
        EXPECT_FLOAT_EQ(line.width, engine::MeasureWidth(shown, kSize)) << "measured as drawn";
        std::vector<std::string> visualWords = Words(shown);
        // Visual words run left to right, so the reverse iterators append them in reading order,
        // line after line from the top.
        readWords.insert(readWords.end(), visualWords.rbegin(), visualWords.rend());
    }
    std::vector<std::string> expectedWords;
    for (const std::string& word : Words(sentence)) {
        // Shaping word by word gives the same forms as shaping the sentence, because letters do
        // not join across a space.
        expectedWords.push_back(ShapeArabic(word));
    }
    EXPECT_EQ(readWords, expectedWords);
    // The rightmost word of the top line is the one read first.
    EXPECT_EQ(Words(engine::EncodeUtf8(lines.front().visual)).back(), ShapeArabic("يتقدم"));
}

TEST_F(RightToLeftLinesTest, EachShownCodePointKnowsWhereItStandsInTheText) {
    std::string text = "Red يفوز";
    std::u32string logical = engine::DecodeUtf8(text);
    std::vector<engine::ShapedLine> lines = Lines(text, 0.0f, engine::BaseDirection::OfLetters);
    ASSERT_EQ(lines.size(), 1u);
    const engine::ShapedLine& line = lines[0];
    // The map has one entry per shown code point, not per logical one; a lam-alef ligature shows
    // one for two. In this text nothing merges: the drawn order stands for indices 7 6 5 4, then
    // 3, then 0 1 2.
    ASSERT_EQ(line.visual.size(), line.textIndices.size());
    EXPECT_EQ(engine::EncodeUtf8(line.visual), ShapeArabic("يفوز") + " Red");
    // Drawn first (leftmost) is the last letter of the Arabic word, the text's last code point.
    EXPECT_EQ(line.textIndices.front(), logical.size() - 1);
    EXPECT_EQ(line.textIndices.back(), 2u) << "the d of Red, drawn last";
}

// interfaceRightToLeft matters only where direction is OfInterface; the other directions must give
// their result whatever it says.
struct DirectionCase {
    const char* name;
    engine::BaseDirection direction;
    bool interfaceRightToLeft;
    std::string text;
    std::string shown;
};

TEST_F(RightToLeftLinesTest, AParagraphReadsTheWayItsDirectionAndTheInterfaceSay) {
    const std::string win = ShapeArabic("يفوز");
    const std::vector<DirectionCase> cases = {
        {"an Arabic name in an English sentence", engine::BaseDirection::OfInterface, false,
         "Red يفوز", "Red " + win},
        {"the same in an Arabic interface", engine::BaseDirection::OfInterface, true, "Red يفوز",
         win + " Red"},
        {"Latin text in an Arabic interface", engine::BaseDirection::OfInterface, true,
         "Homeward 2", "Homeward 2"},
        {"by its letters in any interface", engine::BaseDirection::OfLetters, false, "Red يفوز",
         win + " Red"},
        {"forced", engine::BaseDirection::RightToLeft, false, "Hello world.", ".Hello world"},
    };
    for (const DirectionCase& c : cases) {
        // Set before shaping, which reads it for OfInterface.
        engine::SetInterfaceRightToLeft(c.interfaceRightToLeft);
        std::vector<engine::ShapedLine> lines = Lines(c.text, 0.0f, c.direction);
        ASSERT_EQ(lines.size(), 1u) << c.name;
        EXPECT_EQ(engine::EncodeUtf8(lines[0].visual), c.shown) << c.name;
    }
    // The setting outlives the calls above, so it goes back to left to right for whatever runs
    // next.
    engine::SetInterfaceRightToLeft(false);
}

TEST_F(RightToLeftLinesTest, LeftToRightTextKeepsItsLinesInOrder) {
    std::string english = "Turn goes to player Red";
    std::vector<engine::ShapedLine> lines = Lines(
        english, engine::MeasureWidth("Turn goes to", kSize), engine::BaseDirection::OfLetters);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(engine::EncodeUtf8(lines[0].visual), "Turn goes to");
    EXPECT_EQ(engine::EncodeUtf8(lines[1].visual), "player Red");
    EXPECT_FALSE(lines[0].rightToLeft);
    // "Turn goes to" fills indices 0 to 11 and the space is 12. The space is not shown on either
    // line, yet start still counts it.
    EXPECT_EQ(lines[1].start, 13u);
}

}  // namespace
