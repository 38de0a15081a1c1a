#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/text/RightToLeft.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace {

using engine::RightToLeftOptions;
using engine::ShapeArabic;

std::vector<std::string> Words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

struct ShapeCase {
    const char* name;
    std::string logical;
    std::u32string visual;
};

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

TEST(RightToLeftTest, TheSwitchesChangeDigitsDirectionAndTags) {
    RightToLeftOptions indicDigits;
    indicDigits.preserveNumbers = false;
    RightToLeftOptions persianDigits = indicDigits;
    persianDigits.farsi = true;
    RightToLeftOptions forced;
    forced.forceFix = true;
    RightToLeftOptions tags;
    tags.fixTags = true;

    EXPECT_EQ(ShapeArabic("العدد 123", indicDigits), "١٢٣ " + ShapeArabic("العدد"));
    EXPECT_EQ(ShapeArabic("العدد 123", persianDigits), "۱۲۳ " + ShapeArabic("العدد"));
    EXPECT_EQ(ShapeArabic("Hello world.", forced), ".Hello world");
    EXPECT_EQ(ShapeArabic("<color=#ff0000>سلام</color> عليكم", tags),
              ShapeArabic("عليكم") + " <color=#ff0000>" + ShapeArabic("سلام") + "</color>");
    EXPECT_EQ(ShapeArabic("<b>بيت</b> <u>", tags), "<u> <b>" + ShapeArabic("بيت") + "</b>")
        << "an unknown tag is text, and as text it is reordered and mirrored";
}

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
};

TEST_F(RightToLeftLinesTest, AWrappedParagraphShowsItsBeginningOnTheTopLine) {
    std::string sentence =
        "يتقدّم اللاعب الأحمر إلى الأمام ويصل إلى المنطقة الآمنة قبل أن يعود إلى القاعدة";
    float maxWidth = engine::MeasureWidth(ShapeArabic("يتقدم اللاعب الأحمر"), kSize) + 1.0f;

    std::vector<std::string> lines = engine::ShapeArabicLines(sentence, kSize, maxWidth);

    ASSERT_GE(lines.size(), 3u);
    // Read each line right to left: together they give the sentence's words in order.
    std::vector<std::string> readWords;
    for (const std::string& line : lines) {
        EXPECT_LE(engine::MeasureWidth(line, kSize), maxWidth) << line;
        std::vector<std::string> visualWords = Words(line);
        readWords.insert(readWords.end(), visualWords.rbegin(), visualWords.rend());
    }
    std::vector<std::string> expectedWords;
    for (const std::string& word : Words(sentence)) {
        expectedWords.push_back(ShapeArabic(word));
    }
    EXPECT_EQ(readWords, expectedWords);
    EXPECT_EQ(Words(lines.front()).back(), ShapeArabic("يتقدم"));

    std::string shown = engine::ShapeArabicMultiline(sentence, kSize, maxWidth);
    EXPECT_EQ(engine::BreakLines(shown, kSize, maxWidth, true).size(), lines.size())
        << "a label breaks the shaped text exactly where it was broken";
}

TEST_F(RightToLeftLinesTest, LeftToRightTextAndTagsKeepTheirLinesInOrder) {
    std::string english = "Turn goes to player Red";
    float maxWidth = engine::MeasureWidth("Turn goes to", kSize);
    EXPECT_EQ(engine::ShapeArabicMultiline(english, kSize, maxWidth), "Turn goes to\nplayer Red");

    RightToLeftOptions tags;
    tags.fixTags = true;
    std::vector<std::string> lines = engine::ShapeArabicLines(
        "<b>بيت سلام</b>", kSize, engine::MeasureWidth(ShapeArabic("سلام"), kSize), true, false,
        tags);
    EXPECT_EQ(lines, (std::vector<std::string>{"<b>" + ShapeArabic("بيت") + "</b>",
                                               "<b>" + ShapeArabic("سلام") + "</b>"}))
        << "a tag spanning a break is closed on each line";
}

}  // namespace
