/*
 * Checks toggles and text fields by feeding them simulated taps, keys and text, then reading their
 * state, events and drawn items. Input is followed by a frame before results are checked. The
 * first fixture records a field's change and end-of-edit events in two lists, which lets tests
 * compare exact sequences. The caret fixture builds on it by giving the field a visible label, so
 * that caret position, blinking and colour can be read from the draw list or from the field.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RichInputField.h"
#include "engine/canvas/Toggle.h"
#include "engine/text/RightToLeft.h"
#include "engine/text/TextLayout.h"

using engine::GameObject;
using engine::Input;
using engine::InputField;
using engine::KeyCode;
using engine::Toggle;
using Strings = std::vector<std::string>;

namespace {

class ToggleAndInputFieldTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    // The centre is in canvas units. At (540, 960) the element covers x from 390 to 690 and y from
    // 910 to 1010, which is why a tap at (10, 10) counts as pressing elsewhere.
    GameObject* Element(const char* name, engine::Vec2 centre) {
        GameObject* object = GameObject::Create(name, canvas);
        object->transform().SetSizeDelta({300, 100});
        object->transform().SetPosition(centre);
        object->AddComponent<engine::Image>();
        return object;
    }

    // A focused field whose events are recorded.
    InputField* Field(int limit = 0) {
        GameObject* object = Element("Field", {540, 960});
        auto* field = object->AddComponent<InputField>();
        // A limit of 0 means no limit, so fields made without an argument take text of any length.
        field->SetCharacterLimit(limit);
        // The listeners are added before the tap, so events are recorded from the moment the field
        // gains focus. The lists belong to the fixture and are shared by every field a test makes
        // through this helper.
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { endEdits.push_back(t); });
        Input::TapObject(*object);
        Frame();
        return field;
    }

    void Type(const std::string& text) {
        Input::TypeText(text);
        Frame();
    }
    void Press(KeyCode key) {
        Input::Key(key);
        Frame();
    }

    GameObject* canvas = nullptr;
    Strings changes;
    Strings endEdits;
};

TEST_F(ToggleAndInputFieldTest, ToggleRaisesItsEventOnlyWhenTheStateChanges) {
    GameObject* object = Element("Toggle", {540, 960});
    auto* toggle = object->AddComponent<Toggle>();
    auto* mark = GameObject::Create("Mark", object)->AddComponent<engine::Image>();
    toggle->graphic = mark;
    // Fixes the starting state before anyone listens, so that the SetIsOn(false) below is no
    // change.
    toggle->SetIsOnWithoutNotify(false);
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });

    toggle->SetIsOn(false);
    EXPECT_TRUE(seen.empty());
    toggle->SetIsOn(true);
    EXPECT_TRUE(mark->enabled());
    Input::TapObject(*object);
    Frame();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->enabled());
    // The state does change here, but the list checked next still holds just the two earlier
    // events.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));

    toggle->SetInteractable(false);
    Input::TapObject(*object);
    Frame();
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(ToggleAndInputFieldTest, TypingAppendsUpToTheLimitInCodePoints) {
    InputField* field = Field(5);
    ASSERT_TRUE(field->isFocused());
    Type("Жёлт");
    // Four of the five places are taken, so only the first letter fits. The rest is dropped and
    // one event reports the shortened text. Counted in bytes, "Жёлт" alone would already be eight
    // and over the limit.
    Type("ый цвет");
    EXPECT_EQ(field->text(), "Жёлты");
    EXPECT_EQ(changes, (Strings{"Жёлт", "Жёлты"}));
    Type("!");  // full: nothing changes
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ToggleAndInputFieldTest, BackspaceRemovesOneCodePointAndReturnEndsTheEdit) {
    InputField* field = Field();
    Type("ab€");
    // The euro sign takes three bytes in UTF-8, and one press must remove them together.
    Press(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "ab");
    Press(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(endEdits, (Strings{"ab"}));
    Type("c");  // no longer focused
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(changes, (Strings{"ab€", "ab"}));
}

TEST_F(ToggleAndInputFieldTest, SettingTheTextFromCodeNeverEndsTheEdit) {
    InputField* field = Field(3);
    // The event carries the text after cutting to three characters, not the string passed in.
    field->SetText("Player");
    EXPECT_EQ(field->text(), "Pla");
    field->SetText("Pla");  // unchanged: no event
    field->SetTextWithoutNotify("Bo");
    EXPECT_EQ(changes, (Strings{"Pla"}));
    EXPECT_TRUE(endEdits.empty());
    EXPECT_TRUE(field->isFocused());
}

TEST_F(ToggleAndInputFieldTest, PressingElsewhereEndsTheEditAndHidingDropsFocusQuietly) {
    InputField* field = Field();
    Type("Ann");
    Input::Tap({10, 10});
    Frame();
    EXPECT_EQ(endEdits, (Strings{"Ann"}));
    EXPECT_FALSE(field->isFocused());

    Input::TapObject(field->gameObject());
    Frame();
    ASSERT_TRUE(field->isFocused());
    // Hiding the field takes its focus but raises no end-of-edit event, so the count stays at the
    // one from the tap outside.
    field->gameObject().SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(endEdits.size(), 1u);
}

TEST_F(ToggleAndInputFieldTest, BrokenAndControlCharactersAreNotTyped) {
    InputField* field = Field();
    // The input mixes two control characters, a byte that is never valid in UTF-8, and two
    // sequences cut short by the next letter. Those letters must survive. The literals are split
    // because "b" and "c" are hex digits and would otherwise be read as part of the escape before
    // them.
    Type(std::string("a\x01\n\xff\xc3") + "b\xe2\x82" + "c");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(ToggleAndInputFieldTest, NonInteractableFieldTakesNoFocusAndNoText) {
    GameObject* object = Element("Field", {540, 960});
    auto* field = object->AddComponent<engine::RichInputField>();
    field->SetInteractable(false);
    Input::TapObject(*object);
    // The tap and the text arrive in the same frame, so the field must refuse both the focus and
    // the typing.
    Input::TypeText("x");
    Frame();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "");
}

TEST_F(ToggleAndInputFieldTest, TextComponentAndPlaceholderShowTheText) {
    GameObject* object = Element("Field", {540, 960});
    auto* field = object->AddComponent<InputField>();
    auto* shown = GameObject::Create("Text", object)->AddComponent<engine::Label>();
    auto* hint = GameObject::Create("Hint", object)->AddComponent<engine::Label>();
    field->textComponent = shown;
    field->placeholder = hint;
    field->SetText("Bo");
    EXPECT_EQ(shown->text(), "Bo");
    EXPECT_FALSE(hint->enabled());
    // The placeholder is shown only while the text is empty, so clearing the text brings it back.
    field->SetText("");
    EXPECT_TRUE(hint->enabled());
}

// A focused field showing its text in a left-aligned label over its whole rectangle.
class CaretTest : public ToggleAndInputFieldTest {
  protected:
    static constexpr int kFontSize = 40;

    InputField* FieldWithText(int limit = 0) {
        InputField* field = Field(limit);
        auto* shown =
            GameObject::Create("Text", &field->gameObject())->AddComponent<engine::Label>();
        // The label fills the field, and with left alignment the start of the line stays put as
        // the text grows. Caret positions can therefore be checked as line start plus text width.
        shown->transform().Stretch();
        shown->fontSize = kFontSize;
        shown->alignment = engine::Alignment::MiddleLeft;
        field->textComponent = shown;
        return field;
    }

    // What is drawn for the field's text: the label, and the caret when it shows.
    static std::vector<engine::DrawItem> TextItems() {
        std::vector<engine::DrawItem> items;
        for (engine::DrawItem& item : engine::CollectDrawList()) {
            // The caret is drawn under the label's object name and comes after the text, so item 0
            // is the text and item 1, when present, is the caret.
            if (item.objectName == "Text") {
                items.push_back(std::move(item));
            }
        }
        return items;
    }

    // The caret's horizontal middle in the label's space, from the draw list.
    static float CaretX(const engine::DrawItem& caret) {
        return (caret.rect.xMin + caret.rect.xMax()) * 0.5f;
    }

    // Measures at the label's font size, so the result can be added directly to positions in the
    // label's space.
    static float Width(const std::string& text) { return engine::MeasureWidth(text, kFontSize); }
};

TEST_F(CaretTest, TheCaretBlinksAtTheEndOfTheTextOnlyWhileTheFieldIsFocused) {
    InputField* field = FieldWithText();
    Type("Anna");
    std::vector<engine::DrawItem> items = TextItems();
    ASSERT_EQ(items.size(), 2u) << "the text and its caret";
    EXPECT_EQ(items[1].kind, engine::DrawKind::Image);
    float lineStart = field->textComponent->LineTopLeft(0).x;
    EXPECT_NEAR(CaretX(items[1]), lineStart + Width("Anna"), 1.0f);

    // The pauses add up from the last typing: the caret is shown at 0.3 seconds, hidden at 0.6 and
    // shown again at 1.1.
    Frame(0.3);
    EXPECT_TRUE(field->caretVisible());
    Frame(0.3);
    EXPECT_FALSE(field->caretVisible()) << "hidden for the second half-period";
    EXPECT_EQ(TextItems().size(), 1u);
    Frame(0.5);
    EXPECT_TRUE(field->caretVisible());
    Frame(0.3);
    Type("b");
    EXPECT_TRUE(field->caretVisible()) << "a change shows the caret again at once";
    EXPECT_NEAR(CaretX(TextItems()[1]), lineStart + Width("Annab"), 1.0f);

    Press(KeyCode::Return);
    EXPECT_FALSE(field->caretVisible());
    EXPECT_EQ(TextItems().size(), 1u);
}

struct TypedCase {
    const char* name;
    std::string typed;
    std::string shown;
    std::string leftOfCaret;  // what is drawn left of the caret
};

TEST_F(CaretTest, TypedRightToLeftTextIsShownShapedAndTheCaretFollowsTheLastLetter) {
    // The expected text comes from the same shaping function the engine offers, because the label
    // shows joined letter forms while the field keeps the letters as typed.
    const std::string peace = engine::ShapeArabic("سلام");
    const std::vector<TypedCase> cases = {
        {"Latin", "Anna", "Anna", "Anna"},
        {"Arabic: the caret on the left of the word", "سلام", peace, ""},
        {"Arabic after Latin", "Anna سلام", "Anna " + peace, "Anna "},
    };
    for (const TypedCase& c : cases) {
        InputField* field = FieldWithText();
        Type(c.typed);
        EXPECT_EQ(field->text(), c.typed) << c.name << ": kept as typed";
        EXPECT_EQ(field->textComponent->shownText(), c.shown) << c.name;
        float lineStart = field->textComponent->LineTopLeft(0).x;
        engine::Rect caret = field->caretRect();
        EXPECT_NEAR(caret.xMin + caret.width * 0.5f, lineStart + Width(c.leftOfCaret), 1.0f)
            << c.name;
        // Each pass makes its field at the same place, so the old one is hidden, which also drops
        // its focus, before the next is tapped.
        field->gameObject().SetActive(false);
    }
}

TEST_F(CaretTest, TextBeyondTheLimitShowsTheLimitSignForAMoment) {
    InputField* field = FieldWithText(12);
    Type("Maximilianus");
    EXPECT_FALSE(field->showsLimitSign()) << "exactly at the limit";
    // Taken while the text is exactly twelve characters long and no sign shows, to compare with
    // once the flash is over.
    const engine::Color normal = TextItems()[0].color;

    // The refused letter leaves the text unchanged, yet the attempt alone must start the sign.
    Type("P");
    EXPECT_EQ(field->text(), "Maximilianus");
    EXPECT_TRUE(field->showsLimitSign());
    std::vector<engine::DrawItem> items = TextItems();
    EXPECT_EQ(items[0].color, field->limitSignColor) << "the text flashes";
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].color, field->limitSignColor) << "and so does the caret";

    // Waits just past the sign's full duration, after which the text must return to its earlier
    // colour.
    Frame(InputField::kLimitSignSeconds + 0.1);
    EXPECT_FALSE(field->showsLimitSign());
    EXPECT_EQ(TextItems()[0].color, normal);

    field->SetText("Professor Pawn the Third");
    // The first twelve characters are kept, the space included: nine for "Professor", one space
    // and "Pa".
    EXPECT_EQ(field->text(), "Professor Pa");
    EXPECT_TRUE(field->showsLimitSign()) << "a text cut from code shows it too";
}

}  // namespace
