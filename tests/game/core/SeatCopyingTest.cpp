/*
 * Builds four seat panels and a copying component that refers to them, gives that component player
 * records by address, runs one frame and reads the panels back. The shared state is the fixture's
 * copying component and its panels array, whose index is also the order in which panels are
 * offered for filling. Records and panel states have to be set up before the frame, because the
 * copying happens during it. The last test leaves the panels aside and checks how a gameplay entry
 * component gathers tagged base objects by colour when it is added.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "content/kit/UiKit.h"
#include "content/scenes/SeatPanel.h"
#include "engine/canvas/Image.h"
#include "game/core/GameplayHandler.h"
#include "game/core/SettingDataAbooutPlayersInTheGameScene.h"
#include "game/presentation/PanelLayout.h"
#include "game/presentation/PlayerHUD.h"
#include "game/setup/PlayerParameters.h"

namespace {

using game::PlayerParameters;
using game::TokenColors;

engine::Sprite Picture(const char* name) {
    return engine::Sprite::Load(name);
}

// Four seat panels showing the placeholder, and the seat copying pointed at them.
class SeatCopyingTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        copying = engine::GameObject::Create("Copying")
                      ->AddComponent<game::SettingDataAbooutPlayersInTheGameScene>();
        engine::GameObject* canvas = content::MakeCanvas("Canvas");
        const TokenColors colours[] = {TokenColors::RED, TokenColors::GREEN, TokenColors::YELLOW,
                                       TokenColors::BLUE};
        for (int i = 0; i < 4; ++i) {
            panels[i] = content::BuildSeatPanel(*canvas, colours[i], i + 1, {0.0f, 300.0f * i});
            // The panels are handed over in index order, so panel i in the checks below is the
            // i-th candidate for filling.
            copying->FourPlayersHUD.emplace_back(panels[i].panel);
        }
        // A panel counts as free while its avatar is this sprite. It has to match the picture the
        // panels are built with, or no panel would be filled.
        copying->SpriteOfPlayer = Picture(content::kPlaceholderAvatar);
        copying->PlayerIcon = Picture(content::kHumanIcon);
        copying->BotIcon = Picture(content::kBotIcon);
    }

    std::string NameOn(int panel) const { return panels[panel].hud->playerNameLabel->text(); }
    engine::Sprite AvatarOn(int panel) const { return panels[panel].hud->playerImage->sprite; }
    engine::Sprite IconOn(int panel) const {
        return game::PanelLayout::HumanOrBotIcon(*panels[panel].panel)->sprite;
    }

    game::SettingDataAbooutPlayersInTheGameScene* copying = nullptr;
    std::array<content::SeatPanel, 4> panels;
};

TEST_F(SeatCopyingTest, NonEmptyRecordsFillTheShownPlaceholderPanelsInOrder) {
    // One set of records with the panel states it meets. Panel numbers are indices from 0 to 3,
    // and logLine holds the number of non-empty records followed by the number of free panels, so
    // four records of which two are empty give "2; 4".
    struct Case {
        const char* what;
        std::vector<PlayerParameters> records;
        std::vector<int> hiddenPanels;
        std::vector<int> panelsAlreadyShowingSomeone;
        // An empty string differs from "-": the panel was filled from a record that has a picture
        // but no name.
        std::array<const char*, 4> namesAfter;  // "-": the panel still shows the placeholder
        const char* logLine;
    };
    const PlayerParameters ann{"A", Picture("avatar_01"), "Ann", false};
    const PlayerParameters bolt{"B", Picture("avatar_robot_01"), "Bolt", true};
    // Its sprite is empty, so a panel filled from it still changes its avatar, from the
    // placeholder to nothing.
    const PlayerParameters nameOnly{"N", engine::Sprite(), "Nameless", false};
    const PlayerParameters pictureOnly{"P", Picture("avatar_02"), "", false};
    // Neither a name nor a picture makes a record empty; the id "E" does not count.
    const PlayerParameters empty{"E", engine::Sprite(), "", false};
    const std::vector<Case> cases{
        {"three records, four panels",
         {ann, bolt, nameOnly},
         {},
         {},
         {"Ann", "Bolt", "Nameless", "-"},
         "3; 4"},
        {"empty records are left out",
         {empty, ann, empty, bolt},
         {},
         {},
         {"Ann", "Bolt", "-", "-"},
         "2; 4"},
        {"a picture without a name is not empty",
         {pictureOnly, ann},
         {},
         {},
         {"", "Ann", "-", "-"},
         "2; 4"},
        {"hidden and taken panels are never filled",
         {ann, bolt},
         {0},
         {1},
         {"-", "-", "Ann", "Bolt"},
         "2; 2"},
        {"records beyond the panels find none",
         {ann, bolt, nameOnly, pictureOnly},
         {1, 2},
         {},
         {"Ann", "-", "-", "Bolt"},
         "4; 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework runs TearDown and SetUp once per test, so the loop repeats them by hand.
        // Otherwise the panels filled by one case would be taken in the next.
        TearDown();
        SetUp();
        // The component receives addresses into this local vector, so it must outlive the frame
        // and must not grow after the loop below.
        std::vector<PlayerParameters> records = c.records;
        for (PlayerParameters& record : records) {
            copying->DataAboutFourPlayers.push_back(&record);
        }
        for (int panel : c.hiddenPanels) {
            panels[panel].panel->SetActive(false);
        }
        for (int panel : c.panelsAlreadyShowingSomeone) {
            // A sprite other than the placeholder is enough to mark the panel as taken.
            panels[panel].hud->playerImage->sprite = Picture("avatar_16");
        }
        // The snapshot comes after the panels are prepared, so a taken panel is compared with the
        // picture it was given and not with the placeholder.
        std::array<engine::Sprite, 4> avatarsBefore;
        for (int panel = 0; panel < 4; ++panel) {
            avatarsBefore[panel] = AvatarOn(panel);
        }

        Frame();

        EXPECT_TRUE(Logged(c.logLine));
        for (int panel = 0; panel < 4; ++panel) {
            bool filled = std::string(c.namesAfter[panel]) != "-";
            // The avatar decides whether a panel was filled. The name cannot, since a record
            // without a name leaves the label as empty as an untouched panel's.
            EXPECT_EQ(AvatarOn(panel) != avatarsBefore[panel], filled) << panel;
            EXPECT_EQ(NameOn(panel), filled ? c.namesAfter[panel] : "") << panel;
        }
    }
}

TEST_F(SeatCopyingTest, AFilledPanelShowsTheRecordsPictureOpaqueAndItsHumanOrBotIcon) {
    PlayerParameters ann{"A", Picture("avatar_01"), "Ann", false};
    PlayerParameters bolt{"B", Picture("avatar_robot_01"), "Bolt", true};
    copying->DataAboutFourPlayers = {&ann, &bolt};
    // Starts the avatar nearly transparent, so the white found afterwards must come from the
    // filling.
    panels[0].hud->playerImage->color = engine::Color{1.0f, 1.0f, 1.0f, 0.3f};

    Frame();

    EXPECT_EQ(AvatarOn(0), ann.ProfileImage);
    EXPECT_EQ(panels[0].hud->playerImage->color, engine::Color::White());
    EXPECT_EQ(IconOn(0), Picture(content::kHumanIcon));
    EXPECT_EQ(AvatarOn(1), bolt.ProfileImage);
    EXPECT_EQ(IconOn(1), Picture(content::kBotIcon));
    EXPECT_FALSE(panels[2].panel->activeSelf()) << "an unfilled panel hides itself afterwards";
}

TEST_F(SeatCopyingTest, TheEntryCollectsEachColoursActiveBasePositionsByTag) {
    std::vector<engine::GameObject*> redBases;
    for (int k = 0; k < 4; ++k) {
        engine::GameObject* base = engine::GameObject::Create("RedBase " + std::to_string(k));
        base->SetTag(game::GameConfig::RedJailTag);
        redBases.push_back(base);
    }
    engine::GameObject* hiddenBlue = engine::GameObject::Create("BlueBase 0");
    hiddenBlue->SetTag(game::GameConfig::BlueJailTag);
    hiddenBlue->SetActive(false);

    // The entry is added last and no frame follows, so the bases must already exist with their
    // tags and active states when it collects them.
    auto* entry = engine::GameObject::Create("Entry")->AddComponent<game::GameplayHandler>();

    const auto& red = entry->jailCollections.at(TokenColors::RED);
    ASSERT_EQ(red.size(), 4u);
    // The collected order is the order of creation, which the index-by-index comparison relies on.
    for (size_t k = 0; k < red.size(); ++k) {
        EXPECT_EQ(red[k].get(), redBases[k]);
    }
    // The lookup with at() throws for a missing key, so a colour without active bases must still
    // have an empty list.
    EXPECT_TRUE(entry->jailCollections.at(TokenColors::BLUE).empty());
    EXPECT_TRUE(entry->jailCollections.at(TokenColors::GREEN).empty());
    EXPECT_TRUE(entry->jailCollections.at(TokenColors::YELLOW).empty());
}

}  // namespace
