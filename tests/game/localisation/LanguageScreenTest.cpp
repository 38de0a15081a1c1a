/*
 * Runs the language selection screen as a player would meet it, from the files in a temporary
 * languages folder to the scene that opens after a choice. The fixture writes English and Russian
 * files and registers two scene builders. Tests may add or break files before opening the screen.
 * They then read the button labels, tap a button, and step frames to see the language and the
 * active scene change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LanguageFolderFixture.h"
#include "content/kit/UiKit.h"
#include "engine/canvas/HorizontalLayoutGroup.h"
#include "engine/canvas/Input.h"
#include "engine/core/World.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/localisation/LanguageSelectionButton.h"
#include "game/localisation/LanguagesPanel.h"
#include "game/localisation/LocalisedUIText.h"

namespace {

using engine::GameObject;
using game::DeviceLanguage;
using game::Localisation;

// A language button: a button with a label, as the language screen's template builds it.
void BuildLanguageButton(GameObject& root) {
    // The selection component gets its button and label by direct assignment, so both must exist
    // before it is wired up. The label text starts empty; the names the tests read from it are
    // filled in later.
    root.transform().SetSizeDelta({300.0f, 100.0f});
    auto* button = root.AddComponent<engine::Button>();
    root.AddComponent<engine::Image>();
    engine::Label* label = content::MakeLabel(root, "Name", "", {}, {300.0f, 100.0f});
    auto* selection = root.AddComponent<game::LanguageSelectionButton>();
    selection->button = button;
    selection->buttonText = label;
}

class LanguageScreenTest : public localisation_test::LanguageFolderFixture {
  protected:
    void SetUp() override {
        LanguageFolderFixture::SetUp();
        WriteLanguage("English", {{"Play", "Play"}});
        WriteLanguage("Russian", {{"Play", "Играть"}});
        engine::SceneManager& scenes = engine::World::Instance().scenes();
        // The order of registration matters: the menu is added right after the language screen,
        // and it is the scene expected to open once a language is chosen.
        scenes.AddToBuildList("Language", [](engine::Scene&) {
            GameObject* list = content::MakeCanvas("LanguageCanvas");
            list->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 10.0f;
            list->AddComponent<game::LanguagesPanel>()->buttonTemplate = {"LanguageButton",
                                                                          BuildLanguageButton};
        });
        scenes.AddToBuildList("Menu", [](engine::Scene&) {
            GameObject* menu = content::MakeCanvas("MenuCanvas");
            // The label is authored with the key "Play", and its localiser component swaps in the
            // text of whichever language is loaded when the menu runs.
            content::MakeLabel(*menu, "PlayText", "Play", {}, {400, 100})
                ->gameObject()
                .AddComponent<game::LocalisedUIText>();
        });
    }

    // The language screen after its first frame.
    std::vector<game::LanguageSelectionButton*> OpenLanguageScreen() {
        // Files must be written before this call, since the buttons reflect what the folder holds
        // when the screen opens. The buttons are collected only after two frames have run.
        engine::SceneManager::LoadScene("Language");
        Frame();
        Frame();
        return engine::World::Instance().FindObjectsOfType<game::LanguageSelectionButton>();
    }
    static std::vector<std::string> Names(
        const std::vector<game::LanguageSelectionButton*>& buttons) {
        std::vector<std::string> names;
        for (auto* button : buttons) {
            names.push_back(button->buttonText->text());
        }
        return names;
    }
};

TEST_F(LanguageScreenTest, WithEnglishAndRussianThereAreTwoButtonsInThatOrder) {
    EXPECT_EQ(Names(OpenLanguageScreen()), (std::vector<std::string>{"English", "Russian"}));
}

TEST_F(LanguageScreenTest, ButtonsFollowTheEnumerationNotTheAlphabet) {
    // Six more files are written in mixed order. "Klingon" is no known language and lower-case
    // "english" is no second English, so neither adds a button, while "Unknown" is an enumerator
    // and does.
    for (const char* name : {"Hungarian", "Hebrew", "Dutch", "Unknown", "Klingon", "english"}) {
        WriteLanguage(name, {{"Play", name}});
    }
    std::vector<game::LanguageSelectionButton*> buttons = OpenLanguageScreen();
    EXPECT_EQ(Names(buttons), (std::vector<std::string>{"Dutch", "English", "Hebrew", "Hungarian",
                                                        "Russian", "Unknown"}));
    GameObject* panel = engine::Find("LanguageCanvas");
    // Equal counts show that the panel has no children besides the buttons, and they keep the
    // index in the loop below within range.
    ASSERT_EQ(panel->childCount(), buttons.size());
    for (size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(panel->GetChild(i), &buttons[i]->gameObject()) << "children in the same order";
    }
}

TEST_F(LanguageScreenTest, OnlyLanguagesWhoseFileLoadsAreOfferedAndTheRestAreLoggedOnce) {
    // Three different ways to fail: a string element that is never closed, an entry without a
    // name, and an empty file.
    WriteText("German", "<strings><string name=\"Play\">Spielen</strings>");
    WriteText("French", "<strings><string>Jouer</string></strings>");
    WriteText("Dutch", "");
    // The screen is opened twice because each broken file must be reported once in total, not once
    // per opening.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_EQ(Names(OpenLanguageScreen()), (std::vector<std::string>{"English", "Russian"}));
    }
    for (const char* broken : {"Dutch", "French", "German"}) {
        size_t reports = 0;
        for (const auto& entry : LogEntries()) {
            // The comparison adds 1 for an error entry that names this language and 0 for anything
            // else.
            reports += entry.level == engine::LogLevel::Error &&
                       entry.text.find(std::string("Language file ") + broken +
                                       " cannot be loaded") != std::string::npos;
        }
        EXPECT_EQ(reports, 1u) << broken;
    }
}

TEST_F(LanguageScreenTest, ChoosingALanguageLoadsItAndOpensTheNextScene) {
    // English is made current and loaded by a lookup first, so the Russian seen after the tap can
    // only come from the choice itself.
    game::DeviceLanguageSource::SetOverride(DeviceLanguage::English);
    Localisation::GetString("Play");
    std::vector<game::LanguageSelectionButton*> buttons = OpenLanguageScreen();
    ASSERT_EQ(buttons.size(), 2u);

    // Index 1 is Russian, as the screen lists English first. One frame after the tap the language
    // has already changed; the check for the new scene waits two frames more.
    engine::Input::TapObject(buttons[1]->gameObject());
    Frame();
    EXPECT_EQ(Localisation::CurrentLanguage, DeviceLanguage::Russian);
    EXPECT_EQ(Localisation::GetString("Play"), "Играть");
    Frame();
    Frame();
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_EQ(engine::Find("PlayText")->GetComponent<engine::Label>()->text(), "Играть");
    EXPECT_EQ(engine::Find("LanguageCanvas"), nullptr) << "the language screen is replaced";
}

}  // namespace
