/*
 * Checks how a label reports whether its text fits its rectangle, and how best fit picks a smaller
 * font when it does not. Rectangles are derived from MeasureWidth and LineHeight instead of fixed
 * numbers, so the cases hold for whatever the font measures. A test sets up a label, optionally
 * gives it a floor through SetBestFit, and then reads fit(), lines() and shownFontSize(), which
 * reflect the current text and size without a frame being run.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RichLabel.h"
#include "engine/text/TextLayout.h"

using engine::GameObject;
using engine::Label;
using engine::LabelFit;

namespace {

constexpr int kButtonFont = 60;
// The smallest size best fit may go down to in these tests.
constexpr int kFloor = 20;

class LabelFitTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // Best fit stays off until a test calls SetBestFit, so a label made here is laid out at
    // exactly the given font size.
    Label* MakeLabel(const std::string& text, engine::Vec2 size, int fontSize = kButtonFont) {
        auto* label = GameObject::Create("Label", canvas)->AddComponent<Label>();
        label->fontSize = fontSize;
        label->SetText(text);
        label->transform().SetSizeDelta(size);
        return label;
    }

    // A button's label: one line high, narrower than `word` at the button's font size.
    Label* ButtonLabel(const std::string& word) {
        // With 70% of the needed width the word should fit at roughly 0.7 × 60 = 42, clearly
        // between the floor and the button's size. The height of 1.2 lines leaves no room for a
        // second line, so breaking the word cannot pass as fitting.
        float width = engine::MeasureWidth(word, kButtonFont) * 0.7f;
        return MakeLabel(word, {width, engine::LineHeight(kButtonFont) * 1.2f});
    }

    GameObject* canvas = nullptr;
};

TEST_F(LabelFitTest, AWordTooWideForItsRectangleIsBrokenAndReportedWithoutBestFit) {
    Label* label = ButtonLabel("Einstellungen");
    LabelFit fit = label->fit();
    EXPECT_FALSE(fit.fits);
    EXPECT_TRUE(fit.wordBroken);
    EXPECT_GT(label->lines().size(), 1u);
    EXPECT_EQ(fit.fontSize, kButtonFont);
    EXPECT_EQ(fit.available, label->transform().Size());
    // The last line needs the height of its letters, not the gap down to a line below.
    float lines = static_cast<float>(label->lines().size());
    // With two lines, for example, this is one line height plus 60, not two line heights.
    EXPECT_FLOAT_EQ(fit.needed.y, label->lineHeight() * (lines - 1) + kButtonFont);
}

TEST_F(LabelFitTest, BestFitShrinksTheFontToTheLargestSizeThatKeepsTheWordWhole) {
    Label* label = ButtonLabel("Einstellungen");
    label->SetBestFit(kFloor);
    LabelFit fit = label->fit();
    ASSERT_TRUE(fit.fits);
    EXPECT_FALSE(fit.wordBroken);
    EXPECT_EQ(label->lines().size(), 1u);
    EXPECT_LT(fit.fontSize, kButtonFont);
    EXPECT_GE(fit.fontSize, kFloor);
    EXPECT_LE(fit.needed.x, fit.available.x);
    EXPECT_FLOAT_EQ(fit.needed.x, label->lines()[0].width);

    // One size larger would no longer fit: the largest fitting size was chosen.
    Label* larger = MakeLabel(label->text(), label->transform().Size(), fit.fontSize + 1);
    EXPECT_FALSE(larger->fit().fits);

    // What is drawn is what was laid out.
    std::vector<engine::DrawItem> items = engine::CollectDrawList();
    // The comparison label is under the same canvas and is drawn too; the label being tested was
    // created first and is item 0.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].fontSize, fit.fontSize);
    EXPECT_FLOAT_EQ(items[0].lineHeight, label->lineHeight());
    ASSERT_EQ(items[0].lines.size(), 1u);
    EXPECT_EQ(items[0].lines[0].text, "Einstellungen");
}

TEST_F(LabelFitTest, BestFitAlsoShrinksTextThatWrapsIntoTooManyLines) {
    const std::string help = "Throw the die and move one of your tokens round the board";
    float lineHeight = engine::LineHeight(kButtonFont);
    // The width holds the first four words at full size, so no single word has to be broken and
    // the height of two lines is the one thing exceeded.
    Label* label =
        MakeLabel(help, {engine::MeasureWidth("Throw the die and", kButtonFont), lineHeight * 2});
    EXPECT_FALSE(label->fit().fits);
    EXPECT_FALSE(label->fit().wordBroken);
    EXPECT_GT(label->fit().needed.y, label->fit().available.y);

    label->SetBestFit(kFloor);
    LabelFit fit = label->fit();
    EXPECT_TRUE(fit.fits);
    EXPECT_LT(fit.fontSize, kButtonFont);
    EXPECT_LE(fit.needed.y, fit.available.y);
}

TEST_F(LabelFitTest, BestFitShrinksSizeTagsInProportion) {
    auto* label = GameObject::Create("Rich", canvas)->AddComponent<engine::RichLabel>();
    label->fontSize = kButtonFont;
    label->SetText("<size=90>Bonus</size> throw");
    // Wide enough for both words at 60, but not with the first one at 90, so the tag alone forces
    // the font down.
    label->transform().SetSizeDelta(
        {engine::MeasureWidth("Bonus throw", kButtonFont), engine::LineHeight(kButtonFont) * 1.2f});
    label->SetBestFit(kFloor);
    int shown = label->shownFontSize();
    ASSERT_LT(shown, kButtonFont);
    ASSERT_EQ(label->lines().size(), 1u);
    const engine::StyleRun& tagged = label->lines()[0].runs.at(0);
    // The tag keeps its ratio of 90 to 60: at a shown size of 40 it would become 60. The tolerance
    // of 1 allows for rounding to a whole size.
    EXPECT_NEAR(tagged.size, 90.0f * shown / kButtonFont, 1.0f);
    EXPECT_TRUE(label->fit().fits);
    EXPECT_FLOAT_EQ(label->fit().needed.y, static_cast<float>(tagged.size))
        << "as tall as its tallest letters";
}

TEST_F(LabelFitTest, AtTheFloorAWordStillTooWideIsBrokenAndTheLabelDoesNotFit) {
    // The height of 400 is ample, so width alone decides. Even at the floor there is room for just
    // the first five letters.
    Label* label = MakeLabel("Donaudampfschifffahrt", {engine::MeasureWidth("Donau", kFloor), 400});
    label->SetBestFit(kFloor);
    LabelFit fit = label->fit();
    EXPECT_FALSE(fit.fits);
    EXPECT_TRUE(fit.wordBroken);
    EXPECT_EQ(fit.fontSize, kFloor);
    EXPECT_GT(label->lines().size(), 1u);
}

TEST_F(LabelFitTest, TheFitFollowsChangesOfTextAndSize) {
    Label* label = ButtonLabel("Einstellungen");
    label->SetBestFit(kFloor);
    int shrunk = label->shownFontSize();
    label->SetText("Play");
    // The size goes back up for a short word: each fit starts from the label's own fontSize, not
    // from the last shrunken size.
    EXPECT_EQ(label->shownFontSize(), kButtonFont);
    label->SetText("Einstellungen");
    EXPECT_EQ(label->shownFontSize(), shrunk);
    // Doubling turns 0.7 of the word's width into 1.4, enough for the whole word at the full size.
    label->transform().SetSizeDelta(
        {label->transform().sizeDelta().x * 2.0f, label->transform().sizeDelta().y});
    EXPECT_EQ(label->shownFontSize(), kButtonFont);
}

}  // namespace
