#include <gtest/gtest.h>

#include <string>

#include "GameFixture.h"
#include "content/profiles/Profiles.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/TutorialScene.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/ui/FlippingPages.h"

namespace {

using engine::GameObject;

class ReadingDirectionTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        content::RestoreAuthoredProfiles();
        engine::SettingsStore::Instance().UseMemoryOnly();
    }
    void TearDown() override {
        content::RestoreAuthoredProfiles();
        GameFixture::TearDown();
    }

    void OpenMenuIn(game::DeviceLanguage language) {
        game::DeviceLanguageSource::SetOverride(language);
        engine::SceneManager& scenes = engine::SceneManager::Get();
        scenes.AddToBuildList("Menu", content::BuildMenuScene);
        scenes.AddToBuildList("Game", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Menu");
        Frame();
    }
    GameObject& SettingsPanelIn(game::DeviceLanguage language) {
        OpenMenuIn(language);
        return *engine::World::Instance().Find("SettingsPanel", true)->FindChild("Panel");
    }
};

TEST_F(ReadingDirectionTest, SettingsRowsReadFromTheirTextToTheirSwitchMirroredInArabic) {
    struct Case {
        game::DeviceLanguage language;
        bool rightToLeft;
    };
    const Case cases[] = {{game::DeviceLanguage::English, false},
                          {game::DeviceLanguage::Arabic, true},
                          {game::DeviceLanguage::German, false}};
    struct Row {
        const char* text;
        const char* control;
    };
    const Row rows[] = {{"MusicText", "MusicToggle"},
                        {"SoundEffectsText", "SoundSwitch"},
                        {"CommentaryText", "CommentarySwitch"},
                        {"SmartBotsText", "SmartBotsSwitch"},
                        {"GameSpeedText", "GameSpeedButton"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(game::ToString(c.language));
        TearDown();
        SetUp();
        GameObject& panel = SettingsPanelIn(c.language);
        for (const Row& row : rows) {
            GameObject& text = *panel.FindChild(row.text);
            GameObject& control = *panel.FindChild(row.control);
            float textX = text.transform().position().x;
            float controlX = control.transform().position().x;
            EXPECT_EQ(textX > controlX, c.rightToLeft) << row.text;
            EXPECT_NEAR(text.transform().position().y, control.transform().position().y, 0.5f);
            EXPECT_EQ(
                text.GetComponent<engine::Label>()->alignment,
                c.rightToLeft ? engine::Alignment::MiddleRight : engine::Alignment::MiddleLeft)
                << row.text;
        }
    }
}

TEST_F(ReadingDirectionTest, AButtonsIconStandsBeforeItsTextInTheReadingDirection) {
    for (bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "Arabic" : "English");
        TearDown();
        SetUp();
        OpenMenuIn(rightToLeft ? game::DeviceLanguage::Arabic : game::DeviceLanguage::English);
        for (const char* name : {"PlayButton", "SettingsButton", "TutorialButton", "QuitButton"}) {
            GameObject& button = *engine::World::Instance().Find(name);
            float iconX = button.FindChild("Icon")->transform().position().x;
            float textX = button.FindChild(std::string(name) + "Text")->transform().position().x;
            EXPECT_EQ(iconX > textX, rightToLeft) << name;
        }
    }
}

TEST_F(ReadingDirectionTest, TutorialPagesTurnTheWayTheTextReads) {
    for (bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "Arabic" : "English");
        TearDown();
        SetUp();
        game::DeviceLanguageSource::SetOverride(rightToLeft ? game::DeviceLanguage::Arabic
                                                            : game::DeviceLanguage::English);
        engine::SceneManager::Get().AddToBuildList("Tutorial", content::BuildTutorialScene);
        engine::SceneManager::LoadScene("Tutorial");
        Frame();
        GameObject& page =
            *engine::World::Instance().FindObjectOfType<game::FlippingPages>()->Pages[1];
        GameObject& next = *page.FindChild("NextButton");
        GameObject& previous = *page.FindChild("PreviousButton");
        EXPECT_EQ(next.transform().position().x < previous.transform().position().x, rightToLeft);
        EXPECT_EQ(next.GetComponent<engine::Image>()->sprite.name(),
                  rightToLeft ? "icon_previous" : "icon_next");
        EXPECT_EQ(page.FindChild("Dot 1")->transform().position().x >
                      page.FindChild("Dot 2")->transform().position().x,
                  rightToLeft);
    }
}

}  // namespace
