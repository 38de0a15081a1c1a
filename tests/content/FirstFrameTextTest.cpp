#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchSceneFixture.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/io/SettingsStore.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/localisation/Localisation.h"
#include "game/presentation/FinalAnimation.h"

namespace {

using content::SeatKind;

// Every screen and pop-up shows its texts in the current language from the first frame it is
// drawn in: a text key still waiting for its translation is never drawn, not even for a frame.
class FirstFrameTextTest : public testing_support::MatchSceneFixture {
  protected:
    void SetUp() override {
        MatchSceneFixture::SetUp();
        engine::SettingsStore::Instance().UseMemoryOnly();
        game::DeviceLanguageSource::SetOverride(game::DeviceLanguage::German);
    }

    // The labels drawn in the frame just run that show a text key with a German translation of
    // its own, instead of that translation.
    static std::vector<std::string> KeysDrawn() {
        std::vector<std::string> keys;
        for (const engine::DrawItem& item : engine::CollectDrawList()) {
            const std::string& name = item.objectName;
            if (item.kind != engine::DrawKind::Label) {
                continue;
            }
            // A break leaves its space at the end of the line before: the lines joined are
            // the text.
            std::string shown;
            for (const engine::DrawTextLine& line : item.lines) {
                shown += line.text;
            }
            if (!shown.empty() && game::Localisation::GetString(shown) != shown) {
                keys.push_back(name + ": \"" + shown + "\"");
            }
        }
        return keys;
    }

    // Taps the object (or presses the back key for "back") and checks the frame it opens.
    void OpenAndCheck(const std::string& name) {
        SCOPED_TRACE(name);
        if (name == "back") {
            engine::Input::BackKey();
        } else {
            engine::GameObject* object = engine::Find(name);
            ASSERT_NE(object, nullptr) << name << " is not shown";
            engine::Input::TapObject(*object);
        }
        Frame();
        EXPECT_EQ(KeysDrawn(), std::vector<std::string>{});
    }
};

TEST_F(FirstFrameTextTest, MenuScreensAndPopUpsShowTheirTranslationFromTheirFirstFrame) {
    engine::SceneManager::LoadScene("Menu");
    Frame();
    EXPECT_EQ(KeysDrawn(), std::vector<std::string>{}) << "the main panel";
    // The first run opens the editor; the avatar grid, back to the editor, the selection
    // screen, the profile chooser, the selection help, the main panel, the settings and the quit
    // prompt, each checked on the frame it opens in.
    for (const char* step :
         {"PlayButton", "SelectedAvatar", "Avatar2", "HelpButton", "back", "SaveButton", "Seat3",
          "back", "HelpButton", "back", "BackButton", "SettingsButton", "back", "QuitButton"}) {
        OpenAndCheck(step);
    }
}

TEST_F(FirstFrameTextTest, MatchScreensAndPopUpsShowTheirTranslationFromTheirFirstFrame) {
    // Names, not keys: "Player 1" has a German text of its own.
    LoadGameScene({SeatKind::Human, SeatKind::Bot}, {"Anna"});
    EXPECT_EQ(KeysDrawn(), std::vector<std::string>{}) << "the wheel";
    StartTheMatch();
    for (const char* step : {"HelpButton", "back", "PauseButton", "Home"}) {
        OpenAndCheck(step);
    }
    engine::FindObjectOfType<game::FinalAnimation>(true)->ShowFinalCanvas(game::TokenColors::RED);
    Frame();
    EXPECT_EQ(KeysDrawn(), std::vector<std::string>{}) << "the final screen";
}

TEST_F(FirstFrameTextTest, EveryTutorialPageShowsItsTranslationFromItsFirstFrame) {
    engine::SceneManager::LoadScene("Tutorial");
    Frame();
    EXPECT_EQ(KeysDrawn(), std::vector<std::string>{}) << "the first page";
    OpenAndCheck("RulesButton");
    while (engine::Find("NextButton") != nullptr) {
        OpenAndCheck("NextButton");
    }
}

}  // namespace
