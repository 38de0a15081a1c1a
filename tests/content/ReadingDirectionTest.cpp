/*
 * Checks that the menu, language, tutorial and match scenes are laid out from left to right in
 * English and mirrored in Arabic, with other languages as further cases. Most checks compare the x
 * positions of two objects and expect the result of the comparison to equal rightToLeft, so one
 * line covers both directions. A test loops over languages and rebuilds the fixture for each,
 * because the language has to be set before a scene is built. Positions come from the transforms,
 * and mirrored pictures are recognised by the corners in the draw list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "content/profiles/Profiles.h"
#include "content/profiles/Seating.h"
#include "content/scenes/GameScene.h"
#include "content/scenes/LanguageScene.h"
#include "content/scenes/MenuScene.h"
#include "content/scenes/TutorialScene.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/InputFieldBase.h"
#include "engine/canvas/Label.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/ui/FlippingPages.h"

namespace {

using engine::GameObject;

// Two objects, by name, that stand in this order in the reading direction.
struct NamePair {
    const char* first;
    const char* second;
};

class ReadingDirectionTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        content::RestoreAuthoredProfiles();
        // Keeps the tests off any settings file, so the menu opens as on a first run each time.
        engine::SettingsStore::Instance().UseMemoryOnly();
    }
    void TearDown() override {
        content::RestoreAuthoredProfiles();
        GameFixture::TearDown();
    }

    // Does not reset anything itself: a loop over languages calls TearDown and SetUp before it, or
    // the next menu would be built on what the last one left.
    void OpenMenuIn(game::DeviceLanguage language) {
        game::DeviceLanguageSource::SetOverride(language);
        engine::SceneManager& scenes = engine::SceneManager::Get();
        scenes.AddToBuildList("Menu", content::BuildMenuScene);
        scenes.AddToBuildList("Game", [](engine::Scene&) {});
        engine::SceneManager::LoadScene("Menu");
        Frame();
    }
    // A fresh start in English, or in Arabic, with the scene built and its first frame run.
    void OpenSceneIn(bool rightToLeft, const std::string& name, engine::SceneBuilder builder) {
        StartFreshIn(rightToLeft);
        Open(name, std::move(builder));
    }
    // The match with four bots, likewise.
    void OpenMatchIn(bool rightToLeft) {
        StartFreshIn(rightToLeft);
        // Seats are filled after the fresh start, since SetUp restores the authored profiles and
        // would undo them, and before the scene is built from them.
        content::SeatTheMatch(std::vector<content::SeatKind>(4, content::SeatKind::Bot));
        Open("Match", content::BuildGameScene);
    }
    void StartFreshIn(bool rightToLeft) {
        // Runs the fixture's own end and beginning in the middle of a test, so that one test can
        // go through several languages. References to objects from before this call must not be
        // used afterwards.
        TearDown();
        SetUp();
        game::DeviceLanguageSource::SetOverride(rightToLeft ? game::DeviceLanguage::Arabic
                                                            : game::DeviceLanguage::English);
    }
    // Loads into the world as it stands, without a fresh start, so a scene can follow another in
    // the same language.
    void Open(const std::string& name, engine::SceneBuilder builder) {
        engine::SceneManager::Get().AddToBuildList(name, std::move(builder));
        engine::SceneManager::LoadScene(name);
        Frame();
    }
    void Tap(const std::string& name) {
        GameObject* object = engine::Find(name);
        // A fatal assertion leaves this helper alone; the calling test goes on with its next line.
        ASSERT_NE(object, nullptr) << name << " is not shown";
        engine::Input::TapObject(*object);
        Frame();
    }
    // Gives the world position of a shown object, or of a child of it when a name is passed.
    // Something missing is reported as a failure and counts as 0, so the caller can go on
    // comparing.
    static float X(const std::string& name, const std::string& child = {}) {
        GameObject* object = engine::Find(name);
        if (object != nullptr && !child.empty()) {
            object = object->FindChild(child);
        }
        EXPECT_NE(object, nullptr) << name << "/" << child;
        return object != nullptr ? object->transform().position().x : 0.0f;
    }
    // Whether the picture is drawn mirrored (its top-left corner on the right) in this frame.
    static bool DrawnMirrored(const std::string& picture) {
        // The first drawn item with this picture decides. Corner 1 lies left of corner 2 in an
        // unmirrored picture, and a negative horizontal scale swaps them.
        for (const engine::DrawItem& item : engine::CollectDrawList()) {
            if (item.sprite == picture) {
                return item.corners[1].x > item.corners[2].x;
            }
        }
        ADD_FAILURE() << picture << " is not drawn";
        return false;
    }
    GameObject& SettingsPanelIn(game::DeviceLanguage language) {
        OpenMenuIn(language);
        // The panel is hidden when the menu opens, so the lookup includes inactive objects and the
        // rows are measured without opening it.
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
    // Each row: its text, then its control.
    const NamePair rows[] = {{"MusicText", "MusicToggle"},
                             {"SoundEffectsText", "SoundSwitch"},
                             {"CommentaryText", "CommentarySwitch"},
                             {"SmartBotsText", "SmartBotsSwitch"},
                             {"GameSpeedText", "GameSpeedButton"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(game::ToString(c.language));
        TearDown();
        SetUp();
        GameObject& panel = SettingsPanelIn(c.language);
        for (const NamePair& row : rows) {
            GameObject& text = *panel.FindChild(row.first);
            GameObject& control = *panel.FindChild(row.second);
            float textX = text.transform().position().x;
            float controlX = control.transform().position().x;
            // With the text at 100 and the control at 300, the comparison is false, which is right
            // for English and wrong for Arabic, where the text must stand on the right.
            EXPECT_EQ(textX > controlX, c.rightToLeft) << row.first;
            // Text and control must also share a row, to within half a unit.
            EXPECT_NEAR(text.transform().position().y, control.transform().position().y, 0.5f);
            EXPECT_EQ(
                text.GetComponent<engine::Label>()->alignment,
                c.rightToLeft ? engine::Alignment::MiddleRight : engine::Alignment::MiddleLeft)
                << row.first;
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
            // A button's label is named after the button, as in "PlayButtonText" below
            // "PlayButton".
            float textX = button.FindChild(std::string(name) + "Text")->transform().position().x;
            EXPECT_EQ(iconX > textX, rightToLeft) << name;
        }
    }
}

TEST_F(ReadingDirectionTest, SeatRowsProfilesAndPopUpButtonsReadInTheReadingDirection) {
    for (game::DeviceLanguage language :
         {game::DeviceLanguage::English, game::DeviceLanguage::Arabic,
          game::DeviceLanguage::German}) {
        const bool rightToLeft = language == game::DeviceLanguage::Arabic;
        SCOPED_TRACE(game::ToString(language));
        TearDown();
        SetUp();
        OpenMenuIn(language);
        Tap("PlayButton");  // the first run opens the editor first
        // The help button stands at the end of the title bar, to the right of the title in
        // English, so the comparison is turned round compared with pairs that are named in reading
        // order.
        EXPECT_EQ(X("HelpButton") < X("EditProfileText"), rightToLeft) << "the editor's help";
        Tap("SaveButton");

        EXPECT_EQ(X("BackButton") > X("HelpButton"), rightToLeft);
        EXPECT_EQ(DrawnMirrored("icon_back"), rightToLeft) << "the back arrow points back";
        for (const std::string seat : {"Seat1", "Seat2", "Seat3", "Seat4"}) {
            // Avatar first, then the name; the icon before the remove button.
            EXPECT_EQ(X(seat, "Avatar") > X(seat, seat + "Name"), rightToLeft) << seat;
            // The placeholder takes the avatar's place, so the two positions must be exactly equal
            // in both directions.
            EXPECT_EQ(X(seat, "Placeholder"), X(seat, "Avatar")) << seat;
            EXPECT_EQ(X(seat, "Icon") > X(seat, "RemoveButton"), rightToLeft) << seat;
        }
        EXPECT_EQ(DrawnMirrored("seat_panel_red"), rightToLeft) << "its picture follows";
        EXPECT_EQ(X("Profile1") > X("Profile2"), rightToLeft);
        EXPECT_EQ(X("Profile1", "Icon") > X("Profile1", "EditIcon"), rightToLeft);

        Tap("Seat3");
        EXPECT_EQ(X("ChoosingPlayersPanel", "Panel") > X("CloseButton"), rightToLeft);
        EXPECT_EQ(X("Choice1") > X("Choice2"), rightToLeft);
        // The icon sits at the reading end of its choice: right of the middle in English, left of
        // it in Arabic.
        EXPECT_EQ(X("Choice1", "Icon") < X("Choice1"), rightToLeft);
        Tap("CloseButton");
        // The choosing panel is closed first. Both it and the help have a CloseButton, and the
        // lookup by name finds the one that is shown.
        Tap("HelpButton");
        EXPECT_EQ(X("CloseButton") < X("ChoosePlayersText"), rightToLeft) << "the help's close";
        EXPECT_EQ(X("RemoveHelpBlock", "Pointer") < X("RemoveHelpBlock"), rightToLeft)
            << "pointing at the remove buttons";
    }
}

TEST_F(ReadingDirectionTest, TheNameFieldWritesFromTheSideTheLanguageReadsFrom) {
    struct Case {
        game::DeviceLanguage language;
        std::string name;
    };
    const Case cases[] = {{game::DeviceLanguage::English, "Anna"},
                          {game::DeviceLanguage::Arabic, "سلمى"},
                          {game::DeviceLanguage::German, "Jürgen"}};
    for (const Case& c : cases) {
        const bool rightToLeft = c.language == game::DeviceLanguage::Arabic;
        SCOPED_TRACE(game::ToString(c.language));
        TearDown();
        SetUp();
        OpenMenuIn(c.language);
        Tap("PlayButton");
        GameObject& input = *engine::Find("NameInput");
        auto& field = *input.GetComponent<engine::InputFieldBase>();
        const engine::Alignment side =
            rightToLeft ? engine::Alignment::MiddleRight : engine::Alignment::MiddleLeft;
        EXPECT_EQ(field.textComponent->alignment, side);
        EXPECT_EQ(input.FindChild("EnterANameText")->GetComponent<engine::Label>()->alignment,
                  side);

        Tap("NameInput");
        // Emptying the field after the tap has given it the focus puts the caret at the edge where
        // writing begins.
        field.SetText("");
        // The rectangle and the caret are compared directly, both in the text component's own
        // coordinates. Writing starts at the left edge, or at the right one in Arabic.
        const engine::Rect area = field.textComponent->rectTransform().rect();
        const float writingEdge = rightToLeft ? area.xMax() : area.xMin;
        EXPECT_NEAR(field.caretRect().Center().x, writingEdge, 4.0f) << "empty";
        engine::Input::TypeText(c.name);
        Frame();
        const float typed = field.caretRect().Center().x;
        EXPECT_EQ(typed < writingEdge, rightToLeft) << "the caret follows the last letter";
        // The caret must have moved by the width of the written line, to within 4 units; the
        // absolute value makes this hold whichever way it went.
        EXPECT_NEAR(std::abs(typed - writingEdge), field.textComponent->lines().front().width,
                    4.0f);
        engine::Input::Key(engine::KeyCode::Backspace);
        Frame();
        const float afterBackspace = field.caretRect().Center().x;
        EXPECT_EQ(afterBackspace > typed, rightToLeft) << "and goes back with a backspace";
        // The comparison above would also pass in a left-to-right language if the caret had not
        // moved at all, so the movement is checked on its own.
        EXPECT_NE(afterBackspace, typed);
    }
}

// Two answers or choices side by side read in the reading direction: the first on the left, or on
// the right in a right-to-left language.
TEST_F(ReadingDirectionTest, PairsOfButtonsReadInTheReadingDirection) {
    const NamePair menuPairs[] = {{"YesButton", "NoButton"},
                                  {"EraseButton", "SaveButton"},
                                  {"HumanButton", "BotButton"},
                                  {"HumanText", "BotText"}};
    const NamePair matchPairs[] = {{"Continue", "Home"},
                                   {"ContinueText", "HomeText"},
                                   {"LeaveButton", "StayButton"},
                                   {"BackToMenu", "PlayAgain"}};
    // Unlike X, this also finds inactive objects, because most of these buttons belong to panels
    // that are closed while they are measured.
    auto x = [](const char* name) {
        return engine::World::Instance().Find(name, true)->transform().position().x;
    };
    for (bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "Arabic" : "English");
        TearDown();
        SetUp();
        OpenMenuIn(rightToLeft ? game::DeviceLanguage::Arabic : game::DeviceLanguage::English);
        for (const NamePair& pair : menuPairs) {
            EXPECT_EQ(x(pair.first) > x(pair.second), rightToLeft) << pair.first;
        }
        // The menu has to be measured up to here, since OpenMatchIn starts afresh and takes the
        // menu's objects with it.
        GameObject& savePointer =
            *engine::World::Instance().Find("SaveHelpBlock", true)->FindChild("Pointer");
        EXPECT_NEAR(savePointer.transform().position().x, x("SaveButton"), 40.0f)
            << "the editor's help points at the save button";
        OpenMatchIn(rightToLeft);
        for (const NamePair& pair : matchPairs) {
            EXPECT_EQ(x(pair.first) > x(pair.second), rightToLeft) << pair.first;
        }
    }
}

// A title's words keep clear of the buttons beside it, in every shipped language.
TEST_F(ReadingDirectionTest, TitlesKeepClearOfTheButtonsBesideThem) {
    // The smallest gap allowed between a title's words and a button beside it; the larger value
    // below is for the distance to the edge of the pause panel.
    constexpr float kClearance = 24.0f;
    constexpr float kCornerClearance = 70.0f;
    struct Title {
        const char* scene;
        const char* label;
        const char* neighbour;
    };
    // A title with a button on either side appears once for each of them.
    const Title titles[] = {{"Menu", "ChoosePlayersText", "BackButton"},
                            {"Menu", "ChoosePlayersText", "HelpButton"},
                            {"Menu", "EditProfileText", "HelpButton"},
                            {"Tutorial", "Title", "CloseButton"}};
    for (const char* language :
         {"English", "Arabic", "German", "French", "Spanish", "Portuguese", "Russian", "Turkish"}) {
        SCOPED_TRACE(language);
        TearDown();
        SetUp();
        game::DeviceLanguageSource::SetOverride(*game::DeviceLanguageFromName(language));
        engine::SceneManager& scenes = engine::SceneManager::Get();
        scenes.AddToBuildList("Menu", content::BuildMenuScene);
        scenes.AddToBuildList("Tutorial", content::BuildTutorialScene);
        for (const char* scene : {"Menu", "Tutorial"}) {
            engine::SceneManager::LoadScene(scene);
            Frame();
            for (const Title& title : titles) {
                // Both scenes are loaded in turn, and a title is measured only while its own scene
                // is open.
                if (std::string(title.scene) != scene) {
                    continue;
                }
                GameObject& label = *engine::World::Instance().Find(title.label, true);
                const auto& text = *label.GetComponent<engine::Label>();
                // Measures the words and not the label's box, which may be wider than they are.
                // They are taken as centred on the label's position.
                const float half = text.lines().front().width * 0.5f;
                const float middle = label.transform().position().x;
                engine::Rect button = engine::World::Instance()
                                          .Find(title.neighbour, true)
                                          ->transform()
                                          .WorldBounds();
                // The side the button stands on decides which edges are compared, so one formula
                // serves both directions. With the middle at 500 and half the width 100, a button
                // starting at 640 leaves 40 and passes, while one ending at 380 leaves 20 and
                // fails.
                const float gap = button.xMin > middle ? button.xMin - (middle + half)
                                                       : (middle - half) - button.xMax();
                EXPECT_GE(gap, kClearance) << title.label << " beside " << title.neighbour;
            }
        }
        // The pause panel's title clear of the panel's rounded corners.
        content::SeatTheMatch({content::SeatKind::Bot, content::SeatKind::Bot});
        Open("Match", content::BuildGameScene);
        GameObject& pausePanel = *engine::World::Instance().Find("PausePanel", true);
        pausePanel.SetActive(true);  // its texts are translated as it opens
        GameObject& panel = *pausePanel.FindChild("Panel");
        GameObject& title = *panel.FindChild("TitleText");
        const float half = title.GetComponent<engine::Label>()->lines().front().width * 0.5f;
        // Only the right end is measured: a title ending at 300 in a panel ending at 380 leaves
        // 80, which is enough for the 70 asked.
        EXPECT_GE(panel.transform().WorldBounds().xMax() - (title.transform().position().x + half),
                  kCornerClearance);
    }
}

TEST_F(ReadingDirectionTest, TheLanguageButtonsReadInTheReadingDirection) {
    for (bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "Arabic" : "English");
        OpenSceneIn(rightToLeft, "Language", content::BuildLanguageScene);
        Frame();
        const auto& buttons = engine::Find("LanguagesPanel")->children();
        // The checks below read the first three entries, so a shorter list must stop the test
        // here.
        ASSERT_GE(buttons.size(), 3u);
        auto x = [&buttons](size_t i) {
            return buttons[i]->FindChild("Button")->transform().position().x;
        };
        // The buttons stand two to a row: the first and second are neighbours, and the third is
        // under the first.
        EXPECT_EQ(x(0) > x(1), rightToLeft) << "along a row";
        EXPECT_NEAR(x(0), x(2), 0.5f) << "rows under each other";
    }
}

// The match's seat panels read like the selection screen's seats: avatar first, then the name,
// the die landing on the name's side; their pictures follow, their texts still read.
TEST_F(ReadingDirectionTest, MatchPanelsReadInTheReadingDirection) {
    for (bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "Arabic" : "English");
        OpenMatchIn(rightToLeft);
        // The match is only loaded here and not started, so the panels are switched on by hand,
        // and the frame after it lets them be laid out and drawn.
        engine::World::Instance().Find("GameHUD", true)->SetActive(true);
        Frame();
        for (int seat = 1; seat <= 4; ++seat) {
            const std::string panel = "Player_HUD (" + std::to_string(seat) + ")";
            SCOPED_TRACE(panel);
            GameObject& profile = *engine::Find(panel)->FindChild("Profile");
            const float avatar = profile.FindChild("Avatar")->transform().position().x;
            const float name = profile.FindChild("Name")->transform().position().x;
            EXPECT_EQ(avatar > name, rightToLeft);
            GameObject& dice = *engine::Find(panel)->FindChild("DicePanel");
            // The die lands on the name's side, so it is right of the avatar in English and left
            // of it in Arabic; hence the negated expectation.
            EXPECT_EQ(dice.transform().position().x > avatar, !rightToLeft);
        }
        EXPECT_EQ(X("HelpButton") < X("PauseButton"), rightToLeft) << "help at the bar's end";
        // Goes through everything drawn in this frame. A label must not be mirrored even when the
        // panel around it is, or its text could not be read, while pictures whose object name
        // begins with "Player_HUD" must follow the direction. Other pictures are not judged.
        for (const engine::DrawItem& item : engine::CollectDrawList()) {
            const bool mirrored = item.corners[1].x > item.corners[2].x;
            if (item.kind == engine::DrawKind::Label) {
                EXPECT_FALSE(mirrored) << item.objectName << " reads";
            } else if (item.objectName.rfind("Player_HUD", 0) == 0) {
                EXPECT_EQ(mirrored, rightToLeft) << item.objectName;
            }
        }
    }
}

TEST_F(ReadingDirectionTest, TutorialPagesTurnTheWayTheTextReads) {
    for (bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "Arabic" : "English");
        OpenSceneIn(rightToLeft, "Tutorial", content::BuildTutorialScene);
        // The second page is used because it has both a next and a previous button to compare.
        GameObject& page =
            *engine::World::Instance().FindObjectOfType<game::FlippingPages>()->Pages[1];
        GameObject& next = *page.FindChild("NextButton");
        GameObject& previous = *page.FindChild("PreviousButton");
        EXPECT_EQ(next.transform().position().x < previous.transform().position().x, rightToLeft);
        // In Arabic the next button stands on the left and has to point left, so it carries the
        // picture that serves as the previous arrow in English.
        EXPECT_EQ(next.GetComponent<engine::Image>()->sprite.name(),
                  rightToLeft ? "icon_previous" : "icon_next");
        GameObject& panelArt =
            *engine::World::Instance().FindObjectOfType<game::FlippingPages>()->Pages[1]->FindChild(
                "seat_panel_red");
        // A negative horizontal scale is what mirrors the picture.
        EXPECT_EQ(panelArt.transform().localScale().x < 0.0f, rightToLeft)
            << "the seat panel shown as the match shows it";
        // The page dots count in the reading direction too, so the first stands on the right in
        // Arabic.
        EXPECT_EQ(page.FindChild("Dot 1")->transform().position().x >
                      page.FindChild("Dot 2")->transform().position().x,
                  rightToLeft);
    }
}

}  // namespace
