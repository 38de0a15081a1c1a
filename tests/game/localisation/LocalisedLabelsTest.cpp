/*
 * Tests the components that replace a label's authored key with its translation. Russian is loaded
 * before each test; labels are then built on the fixture's canvas with a key as their text and a
 * localiser beside them. Single-label localisers do their work in the first frame and then leave
 * the text alone, while the list version works as soon as it is created on an active object. Log
 * entries show which keys were looked up and for which object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "LanguageFolderFixture.h"
#include "content/kit/UiKit.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RichLabel.h"
#include "engine/canvas/RichWorldLabel.h"
#include "engine/canvas/WorldLabel.h"
#include "game/localisation/LocalisedMultilineUIText.h"
#include "game/localisation/LocalisedRichUIText.h"
#include "game/localisation/LocalisedRichWorldText.h"
#include "game/localisation/LocalisedUIInChildren.h"
#include "game/localisation/LocalisedUIText.h"
#include "game/localisation/LocalisedWorldText.h"
#include "game/localisation/RightToLeftRichLabel.h"

namespace {

using engine::GameObject;
using engine::LabelBase;
using game::DeviceLanguage;

class LocalisedLabelsTest : public localisation_test::LanguageFolderFixture {
  protected:
    void SetUp() override {
        LanguageFolderFixture::SetUp();
        WriteLanguage("English", {{"Play", "Play"}});
        // "Quit" is a real key on purpose: a label set to it later would turn into "Выход" if it
        // were translated a second time. In "Two\\lines" the doubled backslash is C++ escaping, so
        // the key in the file holds a single one.
        WriteLanguage("Russian", {{"Play", "Играть"},
                                  {"Quit", "Выход"},
                                  {"Two\\lines", "Две\\строки"},
                                  {"One line", "Одна строка"}});
        Load(DeviceLanguage::Russian);
    }

    // Puts the object under the fixture's canvas and gives it a size of 800 by 300, so labels
    // added to it have room for their text.
    GameObject* Element(const std::string& name) const {
        GameObject* object = GameObject::Create(name, canvas);
        object->transform().SetSizeDelta({800.0f, 300.0f});
        return object;
    }
    template <class L>
    static L* AddLabel(GameObject& object, const std::string& text) {
        auto* label = object.AddComponent<L>();
        label->SetText(text);
        return label;
    }
};

// The key is set before the localiser is added, so it is in place when the component first runs.
// Returning the common base type lets one table hold every pairing of label and localiser.
template <class L, class Localiser>
LabelBase* LabelWith(GameObject& object) {
    auto* label = object.AddComponent<L>();
    label->SetText("Play");
    object.AddComponent<Localiser>();
    return label;
}

struct LabelCase {
    const char* kind;
    std::function<LabelBase*(GameObject&)> build;
    // Either the translation, or the untouched key where label and localiser do not match.
    const char* expected;
};

TEST_F(LocalisedLabelsTest, EachLabelKindShowsItsTranslationFromItsFirstFrameOn) {
    const std::vector<LabelCase> cases = {
        {"plain label", LabelWith<engine::Label, game::LocalisedUIText>, "Играть"},
        {"multi-line label", LabelWith<engine::Label, game::LocalisedMultilineUIText>, "Играть"},
        {"world label", LabelWith<engine::WorldLabel, game::LocalisedWorldText>, "Играть"},
        {"rich world label", LabelWith<engine::RichWorldLabel, game::LocalisedRichWorldText>,
         "Играть"},
        {"rich label", LabelWith<engine::RichLabel, game::LocalisedRichUIText>, "Играть"},
        {"right-to-left rich label",
         LabelWith<game::RightToLeftRichLabel, game::LocalisedRichUIText>, "Играть"},
        {"input placeholder",
         [](GameObject& object) -> LabelBase* {
             engine::InputField* field =
                 content::MakeInputField(object, "NameField", {}, {600, 120}, "Play", 12);
             // The localiser goes on the placeholder's own object, since that is where the label
             // showing the hint sits, not on the input field.
             auto* placeholder = field->placeholder->GetComponent<engine::Label>();
             placeholder->gameObject().AddComponent<game::LocalisedUIText>();
             return placeholder;
         },
         "Играть"},
        // A component meant for another kind of label leaves the text alone.
        {"plain label, world localiser", LabelWith<engine::Label, game::LocalisedWorldText>,
         "Play"},
        {"world label, plain localiser", LabelWith<engine::WorldLabel, game::LocalisedUIText>,
         "Play"},
        {"rich label, plain localiser", LabelWith<engine::RichLabel, game::LocalisedUIText>,
         "Play"},
        {"plain label, rich localiser", LabelWith<engine::Label, game::LocalisedRichUIText>,
         "Play"},
    };
    std::vector<LabelBase*> labels;
    for (const LabelCase& labelCase : cases) {
        // Every case gets an object of its own, and all of them go through the same frames
        // together. Building alone must not change the text yet.
        labels.push_back(labelCase.build(*Element(labelCase.kind)));
        EXPECT_EQ(labels.back()->text(), "Play")
            << labelCase.kind << ": not before its first frame";
    }
    Frame();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(labels[i]->text(), cases[i].expected) << cases[i].kind;
        // Overwriting the text after the first frame sets up the next check, where a further frame
        // must leave "Quit" as it is.
        labels[i]->SetText("Quit");
    }
    Frame();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(labels[i]->text(), "Quit") << cases[i].kind << ": localised once only";
    }
    EXPECT_EQ(LogCount("Unknown string: 'Play'"), 0u);
}

TEST_F(LocalisedLabelsTest, AMultiLineLabelIsLookedUpWithBackslashesForItsLineFeeds) {
    // The first pair goes both ways: the line feed becomes a backslash to form the key
    // "Two\lines", and the backslash in the translation "Две\строки" is shown as a line feed
    // again.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Two\nlines", "Две\nстроки"},
        {"One line", "Одна строка"},
        {"Not\na key", "Not\na key"},
    };
    std::vector<engine::Label*> labels;
    for (const auto& [authored, shown] : cases) {
        GameObject* object = Element(authored);
        labels.push_back(AddLabel<engine::Label>(*object, authored));
        object->AddComponent<game::LocalisedMultilineUIText>();
    }
    Frame();
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(labels[i]->text(), cases[i].second) << cases[i].first;
    }
    // The message holds the key in the form used for the lookup, with a backslash, although the
    // label itself keeps showing a line feed.
    EXPECT_EQ(LogCount("Unknown string: 'Not\\a key'"), 1u);
}

TEST_F(LocalisedLabelsTest, AnUnknownKeyStaysAsItIsAndIsLoggedForTheLabelsObject) {
    // The label already holds a translation, which is a text in the file and not a key, so the
    // lookup finds nothing and hands it back unchanged.
    engine::Label* label = AddLabel<engine::Label>(*Element("AlreadyTranslated"), "Играть");
    label->gameObject().AddComponent<game::LocalisedUIText>();
    Frame();
    EXPECT_EQ(label->text(), "Играть");
    EXPECT_EQ(LogCount("Unknown string: 'Играть'"), 1u);
    EXPECT_EQ(LogEntries().back().context, "AlreadyTranslated");
}

TEST_F(LocalisedLabelsTest, ALabelListIsTranslatedWhenCreatedWithEachLabelAsContext) {
    // The object starts inactive so that the list can be filled before the component runs. Added
    // to an active object, it would find the list empty, as the next test shows.
    GameObject* list = MakeInactive("Texts");
    auto* localiser = list->AddComponent<game::LocalisedUIInChildren>();
    engine::Label* nested = AddLabel<engine::Label>(*Element("Deep"), "Play");
    // One label is moved under an unrelated object to show that the list alone decides what is
    // translated, not the position in the hierarchy.
    nested->transform().gameObject().SetParent(Element("Elsewhere"));
    engine::Label* unknown = AddLabel<engine::Label>(*Element("Stranger"), "Not a key");
    localiser->texts = {nested, unknown};

    // No frame is stepped after this, so the translation must happen within the activation itself.
    list->SetActive(true);

    EXPECT_EQ(nested->text(), "Играть");
    EXPECT_EQ(unknown->text(), "Not a key");
    EXPECT_EQ(LogEntries().back().text, "Unknown string: 'Not a key'");
    EXPECT_EQ(LogEntries().back().context, "Stranger");
    EXPECT_FALSE(Logged("Не выставлен текст!"));
}

TEST_F(LocalisedLabelsTest, AnEmptyLabelListIsLogged) {
    // The object is active from the start, so the component runs while being added, before
    // anything could be put in its list. The message names the object that holds the component.
    Element("EmptyList")->AddComponent<game::LocalisedUIInChildren>();
    EXPECT_TRUE(Logged("Не выставлен текст!", engine::LogLevel::Info));
    EXPECT_EQ(LogEntries().back().context, "EmptyList");
}

}  // namespace
