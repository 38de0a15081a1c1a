/*
 * Walks through the start-up scenes as a player would, from the splash pictures and the logo to
 * the choice of language, the menu and the tutorial. The fixture registers each scene's builder
 * under its name, and the tests open a scene, let time pass or tap a button, then look at the
 * active scene and the objects found by name. The current language is shared state that decides
 * logos and texts, so it is set before a scene is opened. The last test goes through each
 * available language and checks that the tutorial texts fit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "content/kit/UiKit.h"
#include "content/scenes/LanguageScene.h"
#include "content/scenes/LogoScene.h"
#include "content/scenes/SplashScene.h"
#include "content/scenes/TutorialScene.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Input.h"
#include "engine/core/Platform.h"
#include "engine/core/World.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/localisation/LanguageSelectionButton.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/LocalisedUIText.h"
#include "game/tutorial/OpeningAndClosingTutorial.h"
#include "game/ui/FlippingPages.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using game::DeviceLanguage;
using game::Localisation;

// The start-up scenes with the shipped pictures and language files, followed by a stand-in for
// the menu: a localised "Play" label and a tutorial button's opener.
class StartupScenesTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        SceneManager& scenes = engine::World::Instance().scenes();
        scenes.AddToBuildList("Splash", content::BuildSplashScene);
        scenes.AddToBuildList("Logo", content::BuildLogoScene);
        scenes.AddToBuildList("Language", content::BuildLanguageScene);
        scenes.AddToBuildList("Menu", [](engine::Scene&) {
            GameObject* menu = content::MakeCanvas("MenuCanvas");
            content::MakeLabel(*menu, "PlayText", "Play", {}, {400, 100})
                ->gameObject()
                .AddComponent<game::LocalisedUIText>();
            menu->AddComponent<game::OpeningAndClosingTutorial>();
        });
        scenes.AddToBuildList("Tutorial", content::BuildTutorialScene);
        // A fixed device language keeps the expected texts independent of the machine; tests about
        // other languages override it again before opening their scene.
        game::DeviceLanguageSource::SetOverride(DeviceLanguage::English);
    }

    // Two frames pass after the request, so that the scene is in place and the work of its first
    // frame, such as translating the texts, is done before anything is checked.
    void Open(const std::string& scene) {
        SceneManager::LoadScene(scene);
        Frame();
        Frame();
    }
    static std::string ActiveScene() { return SceneManager::GetActiveScene()->name(); }
    // The alpha of the picture's colour, from 0 for invisible to 1 for full. The object must exist
    // and carry an Image, as neither is tested.
    static float Opacity(const char* image) {
        return engine::Find(image)->GetComponent<engine::Image>()->color.a;
    }
    static const std::string& Text(const char* object) {
        return engine::Find(object)->GetComponent<engine::LabelBase>()->text();
    }
    static std::vector<game::LanguageSelectionButton*> LanguageButtons() {
        return engine::World::Instance().FindObjectsOfType<game::LanguageSelectionButton>();
    }
};

TEST_F(StartupScenesTest, TheSplashFadesItsPicturesInTurnThenOpensTheLogo) {
    // Switched on first, so that finding it off afterwards shows that the splash scene did it.
    engine::Platform::SetScreenSleepEnabled(true);
    Open("Splash");
    EXPECT_FALSE(engine::Platform::IsScreenSleepEnabled());
    RunSeconds(1.2);
    // After about 1.2 seconds the first picture is full and the second has not begun; at about 3.2
    // seconds the first is all but gone and the second more than half in. The logo must follow
    // within another 2.5 seconds.
    EXPECT_GE(Opacity("splash_1"), 1.0f);
    EXPECT_EQ(Opacity("splash_2"), 0.0f);
    RunSeconds(2.0);
    EXPECT_LT(Opacity("splash_1"), 0.02f);
    EXPECT_GT(Opacity("splash_2"), 0.5f);
    EXPECT_TRUE(RunUntil([] { return ActiveScene() == "Logo"; }, 2.5));
}

TEST_F(StartupScenesTest, TheLogoShowsForThreeSecondsWithTheFrenchLogoOnlyForFrench) {
    for (DeviceLanguage device : {DeviceLanguage::English, DeviceLanguage::French}) {
        game::DeviceLanguageSource::SetOverride(device);
        Open("Logo");
        bool french = device == DeviceLanguage::French;
        EXPECT_TRUE(engine::Find("GameLogo")) << ToString(device);
        EXPECT_EQ(engine::Find("FrLogo") != nullptr, french) << ToString(device);
        EXPECT_EQ(engine::Find("StudioLogo") != nullptr, !french) << ToString(device);
        // The three seconds are bracketed: still the logo after 2.8, the language screen after
        // 3.1.
        RunSeconds(2.8);
        EXPECT_EQ(ActiveScene(), "Logo");
        RunSeconds(0.3);
        EXPECT_EQ(ActiveScene(), "Language");
    }
}

TEST_F(StartupScenesTest, TheLanguageScreenOffersTheShippedLanguagesByTheirOwnNames) {
    // With a Russian interface the title is translated, while each button keeps the name of its
    // language in that language.
    game::DeviceLanguageSource::SetOverride(DeviceLanguage::Russian);
    Open("Language");
    EXPECT_EQ(Text("Title"), "Выберите язык");
    std::vector<std::string> names;
    for (game::LanguageSelectionButton* button : LanguageButtons()) {
        names.push_back(button->buttonText->text());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"العربية", "English", "Français", "Deutsch",
                                               "Português", "Русский", "Español", "Türkçe"}));
    // Arabic comes first in the list checked above. Its text() stays as written, while shownText()
    // holds the shaped form that is drawn, so the two must differ even when the interface is not
    // Arabic.
    const engine::LabelBase& arabic = *LanguageButtons().front()->buttonText;
    EXPECT_NE(arabic.shownText(), arabic.text()) << "shown shaped in a Russian interface";
    EXPECT_TRUE(arabic.lines().front().rightToLeft);
}

TEST_F(StartupScenesTest, ChoosingALanguageOpensTheMenuInIt) {
    Open("Language");
    std::vector<game::LanguageSelectionButton*> buttons = LanguageButtons();
    // An assertion, because the next line takes the third button, "Français", by its index.
    ASSERT_EQ(buttons.size(), 8u);
    engine::Input::TapObject(buttons[2]->button->gameObject());
    Frame();
    Frame();
    EXPECT_EQ(Localisation::CurrentLanguage, DeviceLanguage::French);
    ASSERT_EQ(ActiveScene(), "Menu");
    EXPECT_EQ(Text("PlayText"), "Jouer");
}

TEST_F(StartupScenesTest, TheTutorialPagesShowTheirTextsAndCloseAgain) {
    Open("Menu");
    engine::Find("MenuCanvas")->GetComponent<game::OpeningAndClosingTutorial>()->OpenTutorial();
    Frame();
    Frame();
    auto* pages = engine::FindObjectOfType<game::FlippingPages>();
    ASSERT_NE(pages, nullptr);
    // The tour of a turn in ten pages, then the six pages of rules.
    constexpr size_t kTourPages = 10;
    ASSERT_EQ(pages->Pages.size(), kTourPages + 6);
    EXPECT_EQ(Text("Title"), Localisation::GetString("tutorial.title"));
    // Reads a text from one given page. The pages have children of the same names, so a search
    // through the whole scene could not tell them apart.
    auto shown = [&](size_t page, const char* part) {
        return pages->Pages[page]->FindChild(part)->GetComponent<engine::Label>()->text();
    };
    for (size_t page = 0; page < pages->Pages.size(); ++page) {
        // Each page must have been opened by the tap on the page before it, so this also checks
        // the "next" buttons.
        ASSERT_TRUE(pages->Pages[page]->activeSelf()) << "page " << page + 1;
        if (page < kTourPages) {
            EXPECT_EQ(shown(page, "Text"),
                      Localisation::GetString("tutorial." + std::to_string(page + 1)));
        } else {
            // Rules are numbered from 1 again after the tour: page index 10 gives "help.1" and
            // index 15 gives "help.6".
            std::string rule = "help." + std::to_string(page - kTourPages + 1);
            EXPECT_EQ(shown(page, "Heading"), Localisation::GetString(rule + ".title"));
            EXPECT_EQ(shown(page, "Text"), Localisation::GetString(rule + ".text"));
        }
        // A page without this button is simply not tapped; the last page is left through its
        // "finish" button after the loop.
        if (GameObject* next = pages->Pages[page]->FindChild("NextButton")) {
            engine::Input::TapObject(*next);
            Frame();
            Frame();
        }
    }
    engine::Input::TapObject(*pages->Pages.back()->FindChild("FinishButton"));
    Frame();
    Frame();
    // Closing the tutorial unloads its scene and leaves the menu's canvas enabled again.
    EXPECT_EQ(SceneManager::Get().FindLoaded("Tutorial"), nullptr);
    EXPECT_TRUE(engine::Find("MenuCanvas")->GetComponent<engine::Canvas>()->enabled());
}

TEST_F(StartupScenesTest, TheTutorialsFirstPageLeadsStraightToTheRules) {
    Open("Tutorial");
    auto* pages = engine::FindObjectOfType<game::FlippingPages>();
    engine::Input::TapObject(*pages->Pages.front()->FindChild("RulesButton"));
    Frame();
    Frame();  // the page's texts are translated on its first frame
    EXPECT_FALSE(pages->Pages.front()->activeSelf());
    // Index 10 is the eleventh page, the first of the rules, as the tour takes up indices 0 to 9.
    EXPECT_EQ(pages->Pages[10]->FindChild("Heading")->GetComponent<engine::Label>()->text(),
              Localisation::GetString("help.1.title"));
    EXPECT_TRUE(pages->Pages[10]->activeSelf());
}

TEST_F(StartupScenesTest, EveryTutorialTextFitsItsPageInEveryShippedLanguage) {
    for (int value = 0; value < game::kDeviceLanguageCount; ++value) {
        auto language = static_cast<DeviceLanguage>(value);
        // Languages without shipped texts are passed over, as there is nothing of theirs to
        // measure.
        if (!Localisation::IsAvailable(language)) {
            continue;
        }
        // LoadLanguage() takes no argument, so the language must be set first, and both must come
        // before the scene is opened for its pages to show the new texts.
        Localisation::CurrentLanguage = language;
        Localisation::LoadLanguage();
        Open("Tutorial");
        auto* pages = engine::FindObjectOfType<game::FlippingPages>();
        for (size_t page = 0; page < pages->Pages.size(); ++page) {
            // Pages are opened directly instead of by tapping, and each gets a frame before its
            // text is measured.
            pages->OpenPage(static_cast<int>(page));
            Frame();
            const std::string what =
                std::string(ToString(language)) + " page " + std::to_string(page + 1);
            const engine::Label& text =
                *pages->Pages[page]->FindChild("Text")->GetComponent<engine::Label>();
            // On a failure the needed and available sizes are printed with the language and page,
            // which tells how far the text is over.
            engine::LabelFit fit = text.fit();
            EXPECT_TRUE(fit.fits) << what << ": needs " << fit.needed.x << " x " << fit.needed.y
                                  << ", has " << fit.available.x << " x " << fit.available.y;
            EXPECT_EQ(text.lines().front().rightToLeft, language == DeviceLanguage::Arabic) << what;
        }
    }
}

}  // namespace
