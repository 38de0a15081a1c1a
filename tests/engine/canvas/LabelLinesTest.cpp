/*
 * Checks how labels split text into lines and what of those lines reaches the draw list. MakeLabel
 * sets up a plain or rich label of a given width, Starts and Pieces show where its source text was
 * cut, and CollectDrawList shows the text, runs and positions that are drawn. Two forms of a text
 * have to be kept apart: start indexes count code points of the text as it was set, markup
 * included, while shown text and style runs have the tags removed and Arabic letters shaped.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RichLabel.h"
#include "engine/text/RightToLeft.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

using engine::GameObject;
using engine::Label;
using engine::LabelBase;
using engine::LabelLine;

namespace {

class LabelLinesTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    template <class Kind>
    Kind* MakeLabel(const std::string& text, float width) {
        auto* label = GameObject::Create("Label", canvas)->AddComponent<Kind>();
        label->fontSize = 40;
        label->SetText(text);
        label->transform().SetSizeDelta({width, 400});
        return label;
    }

    // Takes the common base class, so the same helper serves plain and rich labels.
    static std::vector<size_t> Starts(const LabelBase& label) {
        std::vector<size_t> starts;
        for (const LabelLine& line : label.lines()) {
            starts.push_back(line.startIndex);
        }
        return starts;
    }

    // The pieces of the text between consecutive line starts.
    static std::vector<std::string> Pieces(const LabelBase& label) {
        // Start indexes count code points, so the text has to be decoded before it is cut; cutting
        // the UTF-8 bytes would split Cyrillic or Arabic letters.
        std::u32string text = engine::DecodeUtf8(label.text());
        std::vector<std::string> pieces;
        const auto& lines = label.lines();
        for (size_t i = 0; i < lines.size(); ++i) {
            // The last piece runs to the end of the text. Joined together, the pieces therefore
            // give back everything from the first start on, spaces and line feeds included.
            size_t end = i + 1 < lines.size() ? lines[i + 1].startIndex : text.size();
            pieces.push_back(
                engine::EncodeUtf8(text.substr(lines[i].startIndex, end - lines[i].startIndex)));
        }
        return pieces;
    }

    GameObject* canvas = nullptr;
};

TEST_F(LabelLinesTest, WrapsAtTheRectangleWidthKeepingTheSpaceOnTheLineBefore) {
    float width = engine::MeasureWidth("one two", 40) + 5.0f;
    Label* label = MakeLabel<Label>("one two three", width);
    // The space at index 7 stays with the first line, so the second starts at 8.
    EXPECT_EQ(Starts(*label), (std::vector<size_t>{0, 8}));
    EXPECT_EQ(Pieces(*label), (std::vector<std::string>{"one two ", "three"}));
    for (const LabelLine& line : label->lines()) {
        EXPECT_LE(line.width, width);
    }
}

TEST_F(LabelLinesTest, LineFeedsBreakAndWrappingOffKeepsLongLines) {
    Label* label = MakeLabel<Label>("первая строка\nвторая", 50.0f);
    label->wrap = false;
    // Thirteen characters and the line feed come before the second line. Counted in UTF-8 bytes
    // its start would be 26.
    EXPECT_EQ(Starts(*label), (std::vector<size_t>{0, 14}));
    EXPECT_GT(label->lines()[0].width, 50.0f);
    // Only the flag changes here, and the next call to lines() already follows it.
    label->wrap = true;
    EXPECT_GT(label->lines().size(), 2u);
}

TEST_F(LabelLinesTest, LinesFollowChangesOfTextAndWidth) {
    Label* label = MakeLabel<Label>("short", 1000.0f);
    ASSERT_EQ(label->lines().size(), 1u);
    label->SetText("a much longer sentence that cannot fit on one line at all");
    // Counted before the width shrinks from 1000 to 300, as the comparison needs the old layout.
    size_t wide = label->lines().size();
    label->transform().SetSizeDelta({300.0f, label->transform().sizeDelta().y});
    EXPECT_GT(label->lines().size(), wide);
    std::string joined;
    for (const auto& piece : Pieces(*label)) {
        joined += piece;
    }
    // Wrapping moves no character and drops none, whatever the width.
    EXPECT_EQ(joined, label->text());
}

TEST_F(LabelLinesTest, RichLabelBreaksTheVisibleTextAndIndexesTheMarkedUpOne) {
    // Measured as drawn: the bold word in the bold face.
    float width =
        std::max(engine::MeasureWidth("Hello", 40, true), engine::MeasureWidth("world", 40)) + 5.0f;
    auto* label = MakeLabel<engine::RichLabel>("<b>Hello</b> <color=#ff0000>world</color>", width);
    // The first line starts at 0, before its opening tag. The tags and the word take indexes 0 to
    // 11 and the space takes 12.
    EXPECT_EQ(Starts(*label), (std::vector<size_t>{0, 13}));  // "<color=…>world" starts at 13

    auto items = engine::CollectDrawList();
    ASSERT_EQ(items.size(), 1u);
    ASSERT_EQ(items[0].lines.size(), 2u);
    EXPECT_EQ(items[0].lines[0].text, "Hello") << "the space left at the break is not drawn";
    EXPECT_EQ(items[0].lines[1].text, "world");
    ASSERT_EQ(items[0].lines[1].runs.size(), 1u);
    EXPECT_TRUE(items[0].lines[1].runs[0].hasColor);
    EXPECT_TRUE(items[0].lines[0].runs[0].bold);
}

TEST_F(LabelLinesTest, DrawnLinesAreAlignedAndTruncatedInsideTheRectangle) {
    Label* label = MakeLabel<Label>("a\nbb\nccc", 600.0f);
    float lineHeight = engine::LineHeight(40);
    // Room for two and a half lines, so that a block of three cannot fit whole.
    label->transform().SetSizeDelta({label->transform().sizeDelta().x, lineHeight * 2.5f});
    label->alignment = engine::Alignment::MiddleCenter;
    label->overflow = engine::VerticalOverflow::Truncate;

    auto items = engine::CollectDrawList();
    ASSERT_EQ(items.size(), 1u);
    const auto& lines = items[0].lines;
    ASSERT_EQ(lines.size(), 2u);  // the third line would leave the rectangle
    engine::Rect area = label->transform().rect();
    EXPECT_NEAR(lines[0].topLeft.x, area.xMin + (600.0f - lines[0].width) * 0.5f, 1e-3f);
    // The block is placed as if nothing were cut: three lines centred on y = 0 start at 1.5 line
    // heights. The third would reach down to -1.5, past the lower edge at -1.25, and is left out
    // without moving the others.
    EXPECT_NEAR(lines[0].topLeft.y, lineHeight * 1.5f, 1e-3f);  // three lines centred
    EXPECT_NEAR(lines[1].topLeft.y, lineHeight * 0.5f, 1e-3f);
    EXPECT_EQ(lines[1].text, "bb");
}

TEST_F(LabelLinesTest, MarkupSpanningABreakStylesTheShapedWordsOnBothLines) {
    const std::string house = engine::ShapeArabic("بيت");
    const std::string peace = engine::ShapeArabic("سلام");
    // Just wide enough for the second word in bold, so the phrase breaks at its space while the
    // tag stays open across the break.
    auto* label = MakeLabel<engine::RichLabel>("<b>بيت سلام</b>",
                                               engine::MeasureWidth(peace, 40, true) + 5.0f);
    const auto& lines = label->lines();
    ASSERT_EQ(lines.size(), 2u);
    // Lines are broken in reading order, so the word read first is on top although the script runs
    // from right to left.
    EXPECT_EQ(lines[0].shown, house) << "the first word on the top line";
    EXPECT_EQ(lines[1].shown, peace);
    for (const LabelLine& line : lines) {
        ASSERT_EQ(line.runs.size(), 1u);
        EXPECT_TRUE(line.runs[0].bold);
        // A run counts code points of the shaped text that is shown, so one run covering its whole
        // line must match that length, not the length of the source.
        EXPECT_EQ(line.runs[0].length, engine::CodePointCount(line.shown));
    }
    EXPECT_EQ(label->text(), "<b>بيت سلام</b>");
}

TEST_F(LabelLinesTest, SizeTagsAreMeasuredAtTheirOwnSize) {
    // At the label's size both words fit on one line; the tagged word drawn at 80 does not.
    float width = engine::MeasureWidth("Big small", 40) + 5.0f;
    // Makes sure of the premise: if both words fitted with the tag applied, the test would prove
    // nothing about measuring.
    ASSERT_LT(width, engine::MeasureWidth("Big", 80) + engine::MeasureWidth(" small", 40));
    auto* label = MakeLabel<engine::RichLabel>("<size=80>Big</size> small", width);
    ASSERT_EQ(label->lines().size(), 2u);
    EXPECT_EQ(label->lines()[0].shown, "Big");
    // The width is that of the visible word at its own size, without the space left at the break.
    EXPECT_FLOAT_EQ(label->lines()[0].width, engine::MeasureWidth("Big", 80));
    ASSERT_EQ(label->lines()[0].runs.size(), 1u);
    EXPECT_EQ(label->lines()[0].runs[0].size, 80);
}

// The two units take different paths: one gives a single word with no place to break, the other
// many words that need shaping.
struct HugeTextCase {
    const char* name;
    std::string unit;  // repeated to more than the bound
};

TEST_F(LabelLinesTest, AHugeTextIsLaidOutOnlyUpToTheBoundAndReportedAsCut) {
    const std::vector<HugeTextCase> cases = {
        {"one unbroken word of ten megabytes", "x"},
        {"Arabic words", "سلام "},
    };
    for (const HugeTextCase& c : cases) {
        std::string huge;
        // The size here is in bytes. The Arabic unit has 9 of them, so it is repeated 1,111,112
        // times, giving 10,000,008 bytes but 5,555,560 code points.
        while (huge.size() < 10'000'000) {
            huge += c.unit;
        }
        Label* label = MakeLabel<Label>(huge, 600.0f);
        engine::LabelFit fit = label->fit();
        EXPECT_TRUE(fit.cut) << c.name;
        EXPECT_FALSE(fit.fits) << c.name;
        size_t laidOut = 0;
        for (const LabelLine& line : label->lines()) {
            // The largest start index tells how far the layout went. It is compared in code
            // points, the unit of the bound, not in bytes.
            laidOut = std::max(laidOut, line.startIndex);
            EXPECT_LE(line.width, 600.0f) << c.name;
        }
        EXPECT_LT(laidOut, LabelBase::kMaxLaidOutCodePoints) << c.name;
        // Guards against meeting the bound by laying out next to nothing.
        EXPECT_GT(label->lines().size(), 10u) << c.name;
        EXPECT_EQ(label->text().size(), huge.size()) << c.name << ": the text itself is kept";
    }
}

}  // namespace
