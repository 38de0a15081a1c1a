/*
 * Writes one translation key in three languages, loads one language per test, and compares the
 * text a label keeps with the lines it draws. Two kinds of label are built by the fixture: a plain
 * one whose localiser takes the key from the label's text, and a rich one whose localiser is given
 * the key and told to translate. The tests load the language before they build a label, because
 * the localiser works with whatever is loaded at that time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageFolderFixture.h"
#include "engine/canvas/Label.h"
#include "engine/text/RightToLeft.h"
#include "engine/text/Utf8.h"
#include "game/localisation/LocalisedRTLRichUIText.h"
#include "game/localisation/LocalisedUIText.h"
#include "game/localisation/RightToLeftRichLabel.h"

namespace {

using engine::Alignment;
using engine::GameObject;
using engine::LabelBase;
using game::DeviceLanguage;

// "All your tokens start in the base, and you need a 6 to bring one out onto the start square."
const std::string kLongArabic =
    "تبدأ جميع قطعك في القاعدة، وتحتاج إلى 6 لتُخرج قطعة إلى خانة الانطلاق";
// These are the first and last words of kLongArabic in reading order. Where they land tells
// whether the sentence was broken from its start or from its end.
const std::string kFirstWord = "تبدأ";
const std::string kLastWord = "الانطلاق";
const std::string kLongRussian =
    "Все фишки начинают в базе, и чтобы вывести одну на стартовую клетку, нужна шестёрка";

// Shaping swaps Arabic letters for presentation forms, so a drawn line no longer contains the
// bytes of the word as typed. The word is shaped the same way before the search, and it is found
// only if it sits whole on that one line.
bool Holds(const std::string& line, const std::string& logicalWord) {
    return line.find(engine::ShapeArabic(logicalWord)) != std::string::npos;
}

class RightToLeftLabelsTest : public localisation_test::LanguageFolderFixture {
  protected:
    // The same key is written for all three languages, so the language passed to Load is the only
    // thing that decides which sentence a label gets.
    void SetUp() override {
        LanguageFolderFixture::SetUp();
        WriteLanguage("English", {{"tutorial.4", "You need a 6."}});
        WriteLanguage("Arabic", {{"tutorial.4", kLongArabic}});
        WriteLanguage("Russian", {{"tutorial.4", kLongRussian}});
    }

    // A narrow label (300 × 600, font size 40) showing the translation of "tutorial.4".
    template <class L>
    L* NarrowLabel(const std::string& name) const {
        // At font size 40 a width of 300 is too narrow for the long sentences, which forces the
        // wrapping that the line tests depend on.
        GameObject* object = GameObject::Create(name, canvas);
        object->transform().SetSizeDelta({300.0f, 600.0f});
        auto* label = object->AddComponent<L>();
        label->fontSize = 40;
        // The key itself is the label's first text. PlainLabel relies on this, as it gives its
        // localiser no key, and the text must be in place before the localiser is added.
        label->SetText("tutorial.4");
        return label;
    }
    LabelBase* PlainLabel() const {
        engine::Label* label = NarrowLabel<engine::Label>("PlainText");
        label->gameObject().AddComponent<game::LocalisedUIText>();
        return label;
    }
    // Translate is called by hand once the key and the alignment are set, so the label is ready
    // without a frame. An empty key leaves "tutorial.4" on the label as ordinary text.
    game::RightToLeftRichLabel* RightToLeftLabel(const std::string& key = "tutorial.4") const {
        game::RightToLeftRichLabel* label = NarrowLabel<game::RightToLeftRichLabel>("RichText");
        auto* localiser = label->gameObject().AddComponent<game::LocalisedRTLRichUIText>();
        localiser->_key = key;
        localiser->_arabicAligment = Alignment::MiddleRight;
        localiser->Translate();
        return label;
    }
};

TEST_F(RightToLeftLabelsTest, AWrappingArabicTextStartsOnTheTopLine) {
    Load(DeviceLanguage::Arabic);
    std::vector<LabelBase*> labels = {PlainLabel(), RightToLeftLabel()};
    Frame();
    for (LabelBase* label : labels) {
        const std::vector<engine::LabelLine>& lines = label->lines();
        // The fatal check stops the test before front() and back() are used on too few lines. With
        // three or more, the top and bottom lines are also sure to be different ones.
        ASSERT_GE(lines.size(), 3u) << label->name();
        EXPECT_TRUE(Holds(lines.front().shown, kFirstWord)) << label->name();
        // Reversing the whole sentence before breaking it would put its end on the top line.
        // Finding the first word there and not the last rules that out.
        EXPECT_FALSE(Holds(lines.front().shown, kLastWord)) << label->name();
        EXPECT_TRUE(Holds(lines.back().shown, kLastWord)) << label->name();
        EXPECT_TRUE(lines.front().rightToLeft) << label->name();
        EXPECT_GE(lines.front().width, lines.back().width)
            << label->name() << ": the remainder of the sentence is the bottom line";
        EXPECT_EQ(label->text(), kLongArabic) << label->name() << ": the text stays as written";
    }
}

// The Russian sentence also needs at least three lines, so it shows that ordinary wrapping works
// in the same narrow label and that the text is stored unchanged.
TEST_F(RightToLeftLabelsTest, OtherLanguagesKeepTheLabelsOwnLines) {
    Load(DeviceLanguage::Russian);
    LabelBase* label = PlainLabel();
    Frame();
    EXPECT_EQ(label->text(), kLongRussian);
    EXPECT_GE(label->lines().size(), 3u);
}

TEST_F(RightToLeftLabelsTest, ThePlainLabelShowsArabicWithWesternDigitsAndNoTashkeel) {
    Load(DeviceLanguage::Arabic);
    LabelBase* label = PlainLabel();
    Frame();
    std::string shown = label->shownText();
    // A search for the ASCII digit is enough, because a byte below 0x80 never occurs inside a
    // longer UTF-8 character. An Arabic-Indic digit in its place would not match.
    EXPECT_NE(shown.find('6'), std::string::npos);
    EXPECT_EQ(shown.find("\u064F"), std::string::npos) << "the damma of لتُخرج";
    EXPECT_EQ(shown.find(kFirstWord), std::string::npos) << "letters in presentation forms";
    EXPECT_NE(label->text().find("\u064F"), std::string::npos) << "kept in the text";
}

// The language to load, with the forceFix and alignment values that Translate must leave on the
// label. The other three switches are expected to be the same for every language.
struct LanguageSwitchCase {
    DeviceLanguage language;
    bool forceFix;
    Alignment alignment;
};

TEST_F(RightToLeftLabelsTest, TranslateSetsTheFourSwitchesForTheLanguage) {
    const std::vector<LanguageSwitchCase> cases = {
        {DeviceLanguage::Arabic, true, Alignment::MiddleRight},
        {DeviceLanguage::English, false, Alignment::UpperLeft},
        {DeviceLanguage::Russian, false, Alignment::UpperLeft},
    };
    for (const LanguageSwitchCase& switchCase : cases) {
        Load(switchCase.language);
        game::RightToLeftRichLabel* label = RightToLeftLabel();
        // RightToLeftLabel has already translated once, so the switches are overwritten and
        // Translate runs again; values left from the first run could otherwise satisfy the checks.
        // The last value is the opposite of the expected one: false for Arabic, true for English
        // and Russian.
        label->switches = {false, false, true, !switchCase.forceFix};
        label->gameObject().GetComponent<game::LocalisedRTLRichUIText>()->Translate();
        const std::string language = ToString(switchCase.language);
        EXPECT_TRUE(label->switches.preserveNumbers) << language;
        EXPECT_TRUE(label->switches.fixTags) << language;
        EXPECT_FALSE(label->switches.farsi) << language;
        EXPECT_EQ(label->switches.forceFix, switchCase.forceFix) << language;
        EXPECT_EQ(label->alignment, switchCase.alignment) << language;
    }
}

// The text of the bold runs of the label's lines.
std::vector<std::string> BoldPieces(const LabelBase& label) {
    std::vector<std::string> pieces;
    for (const engine::LabelLine& line : label.lines()) {
        // The start and length of a run count characters, not bytes. The line is decoded to one
        // element per code point before cutting, since an Arabic letter takes several bytes in
        // UTF-8 and a byte offset would land inside one.
        std::u32string shown = engine::DecodeUtf8(line.shown);
        for (const engine::StyleRun& run : line.runs) {
            if (run.bold) {
                pieces.push_back(engine::EncodeUtf8(shown.substr(run.start, run.length)));
            }
        }
    }
    return pieces;
}

TEST_F(RightToLeftLabelsTest, TheLabelKeepsItsTextAndShowsItRightToLeftOnlyWhenItMust) {
    Load(DeviceLanguage::English);
    game::RightToLeftRichLabel* latin = RightToLeftLabel();
    EXPECT_EQ(latin->text(), "You need a 6.");
    EXPECT_EQ(latin->shownText(), "You need a 6.") << "no right-to-left letters, no force-fix";

    // The switch changes after Translate has run, and the label's lines follow without another
    // call. The Latin words keep their order, but the closing full stop takes the direction of the
    // line and moves to its left end.
    latin->switches.forceFix = true;
    EXPECT_EQ(latin->text(), "You need a 6.");
    EXPECT_EQ(latin->lines().front().shown, ".You need a 6")
        << "laid out right to left when forced";

    // With no key, Translate has nothing to put on the label, so the marked-up text set next is
    // what gets laid out.
    game::RightToLeftRichLabel* arabic = RightToLeftLabel("");
    arabic->SetText("<b>" + kFirstWord + "</b> 6");
    EXPECT_EQ(arabic->text(), "<b>" + kFirstWord + "</b> 6");
    // The source reads word, space, 6. Laid out from the right, the word takes the right end and
    // the digit the left, which gives "6 " followed by the shaped word.
    EXPECT_EQ(arabic->shownText(), "6 " + engine::ShapeArabic(kFirstWord))
        << "Arabic letters are shaped in any language; preserve-numbers keeps Western digits";
    EXPECT_EQ(BoldPieces(*arabic), std::vector<std::string>{engine::ShapeArabic(kFirstWord)})
        << "fix-tags keeps the markup as markup";

    // With fixTags off, the same text yields no bold run and the letters of the tag become
    // visible. A 'b' can come only from the tag, as the rest is Arabic, a space and a digit.
    arabic->switches.fixTags = false;
    EXPECT_TRUE(BoldPieces(*arabic).empty());
    EXPECT_NE(arabic->shownText().find('b'), std::string::npos) << "tags shown as text";
}

// Both labels start with the text "tutorial.4", which is a valid key. The rich label's localiser
// looks up only its own key and never falls back to the text, unlike the plain label's.
TEST_F(RightToLeftLabelsTest, AnEmptyKeyLeavesTheAuthoredText) {
    Load(DeviceLanguage::Russian);
    EXPECT_EQ(RightToLeftLabel("")->text(), "tutorial.4");
    EXPECT_EQ(RightToLeftLabel()->text(), kLongRussian);
}

}  // namespace
