#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RichInputField.h"
#include "engine/canvas/Toggle.h"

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

    GameObject* Element(const char* name, engine::Vec2 centre) {
        GameObject* object = GameObject::Create(name, canvas);
        object->transform().sizeDelta = {300, 100};
        object->transform().SetPosition(centre);
        object->AddComponent<engine::Image>();
        return object;
    }

    // A focused field whose events are recorded.
    InputField* Field(int limit = 0) {
        GameObject* object = Element("Field", {540, 960});
        auto* field = object->AddComponent<InputField>();
        field->SetCharacterLimit(limit);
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
    Type("ый цвет");
    EXPECT_EQ(field->text(), "Жёлты");
    EXPECT_EQ(changes, (Strings{"Жёлт", "Жёлты"}));
    Type("!");  // full: nothing changes
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ToggleAndInputFieldTest, BackspaceRemovesOneCodePointAndReturnEndsTheEdit) {
    InputField* field = Field();
    Type("ab€");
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
    field->gameObject().SetActive(false);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(endEdits.size(), 1u);
}

TEST_F(ToggleAndInputFieldTest, BrokenAndControlCharactersAreNotTyped) {
    InputField* field = Field();
    Type(std::string("a\x01\n\xff\xc3") + "b\xe2\x82" + "c");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(ToggleAndInputFieldTest, NonInteractableFieldTakesNoFocusAndNoText) {
    GameObject* object = Element("Field", {540, 960});
    auto* field = object->AddComponent<engine::RichInputField>();
    field->SetInteractable(false);
    Input::TapObject(*object);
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
    field->SetText("");
    EXPECT_TRUE(hint->enabled());
}

}  // namespace
