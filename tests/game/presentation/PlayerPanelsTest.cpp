/*
 * Checks that unfilled seat panels hide themselves, that the help picture takes over the data of a
 * shown panel, and that a rank line formats its texts. Panels come from BuildSeatPanel with the
 * placeholder avatar, FillSeat overwrites it for occupied seats, and the next Frame() runs the
 * hiding check. The help tests share one filled source panel and a Matching held directly by the
 * fixture, so they call CopyData themselves and need no frame.
 */
#include <gtest/gtest.h>

#include <array>

#include "GameFixture.h"
#include "PresentationScene.h"
#include "engine/canvas/Label.h"
#include "game/presentation/HidingDefaultHUD.h"
#include "game/presentation/Matching.h"
#include "game/presentation/PlayerRankLabel.h"

using engine::GameObject;
using presentation_test::BuildSeatPanel;
using presentation_test::FillSeat;

namespace {

class PlayerPanelsTest : public testing_support::GameFixture {};

TEST_F(PlayerPanelsTest, PanelsStillShowingThePlaceholderOnTheFirstFrameHideThemselves) {
    std::array<game::PlayerHUD*, 4> panels{};
    for (int seat = 1; seat <= 4; ++seat) {
        // Seats count from 1 but the array from 0, so seat 4 is panels[3].
        panels[seat - 1] = BuildSeatPanel(nullptr, seat);
        // The component recognises an unused seat by this sprite, so it has to be the same one
        // BuildSeatPanel puts into the avatar, and it has to be set before the first frame.
        panels[seat - 1]->gameObject().AddComponent<game::HidingDefaultHUD>()->DefaultProfileImage =
            presentation_test::kPlaceholder;
    }
    // The seat copying fills its panels before the first frame's check.
    FillSeat(*panels[0], "Anna", false);
    FillSeat(*panels[1], "Bot Bolt", true);
    EXPECT_TRUE(panels[3]->gameObject().activeSelf()) << "nothing hides before the first frame";

    // Seats 1 and 2 carry other avatars by now, so only seats 3 and 4 still match the placeholder.
    Frame();
    EXPECT_TRUE(panels[0]->gameObject().activeSelf());
    EXPECT_TRUE(panels[1]->gameObject().activeSelf());
    EXPECT_FALSE(panels[2]->gameObject().activeSelf());
    EXPECT_FALSE(panels[3]->gameObject().activeSelf());
}

TEST_F(PlayerPanelsTest, APanelWithoutTheAvatarPathIsReportedAndKept) {
    // A bare object without children: the avatar lookup finds nothing, which has to end in a
    // warning and a panel that stays active.
    GameObject* panel = GameObject::Create("Player_HUD (1)");
    panel->AddComponent<game::HidingDefaultHUD>();
    Frame();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(Logged("no avatar image", engine::LogLevel::Warning));
}

class HelpScreenCopyTest : public PlayerPanelsTest {
  protected:
    void SetUp() override {
        PlayerPanelsTest::SetUp();
        source = BuildSeatPanel(nullptr, 2);
        FillSeat(*source, "Bot Bolt", true);
        GameObject* picture = GameObject::Create("HelpSeat");
        matching.DataWhichWillBeCopied = source;
        matching.TextForPlayerName =
            GameObject::Create("Name", picture)->AddComponent<engine::Label>();
        matching.ImageForPlayerAvatar =
            GameObject::Create("Avatar", picture)->AddComponent<engine::Image>();
        matching.ImageForShowingIsItRealPlayerOrBot =
            GameObject::Create("Icon", picture)->AddComponent<engine::Image>();
        // Both images start in a colour other than white, so the white expected after copying can
        // only have been written by CopyData.
        matching.ImageForPlayerAvatar->color = engine::Color::Clear();
        matching.ImageForShowingIsItRealPlayerOrBot->color = engine::Color::Clear();
        // These parts start active. A shown panel has to leave them so, and a hidden one has to
        // switch them off.
        for (const char* name : {"Frame", "Badge"}) {
            matching.ObjectsWhichShouldBeDisabledIfNoData.emplace_back(
                GameObject::Create(name, picture));
        }
    }
    game::PlayerHUD* source = nullptr;
    game::Matching matching;
};

TEST_F(HelpScreenCopyTest, AShownPanelIsCopiedIntoTheHelpPictureInOpaqueWhite) {
    matching.CopyData();
    EXPECT_EQ(matching.TextForPlayerName->text(), "Bot Bolt");
    // FillSeat appends "_avatar" to the seat's name, which is where this sprite name comes from.
    EXPECT_EQ(matching.ImageForPlayerAvatar->sprite.name(), "Bot Bolt_avatar");
    EXPECT_EQ(matching.ImageForPlayerAvatar->color, engine::Color::White());
    EXPECT_EQ(matching.ImageForShowingIsItRealPlayerOrBot->sprite, presentation_test::kBotIcon);
    EXPECT_EQ(matching.ImageForShowingIsItRealPlayerOrBot->color, engine::Color::White());
    for (const auto& object : matching.ObjectsWhichShouldBeDisabledIfNoData) {
        EXPECT_TRUE(object->activeSelf());
    }
}

TEST_F(HelpScreenCopyTest, AHiddenPanelHidesTheListedPartsAndCopiesNothing) {
    // A seat that does not play: its panel hid itself on the first frame.
    source->gameObject().SetActive(false);
    matching.CopyData();
    // The empty text and sprite are what the new label and image began with, so they show that
    // nothing was written.
    EXPECT_EQ(matching.TextForPlayerName->text(), "");
    EXPECT_TRUE(matching.ImageForPlayerAvatar->sprite.empty());
    for (const auto& object : matching.ObjectsWhichShouldBeDisabledIfNoData) {
        EXPECT_FALSE(object->activeSelf()) << object->name();
    }
}

TEST_F(HelpScreenCopyTest, APanelUnderAHiddenLayerCountsAsNotShown) {
    GameObject* layer = GameObject::Create("GameCanvas");
    // The panel's own active flag stays true here and only its parent is off, so CopyData has to
    // judge by the whole hierarchy, not by activeSelf.
    source->gameObject().SetParent(layer);
    layer->SetActive(false);
    matching.CopyData();
    EXPECT_FALSE(matching.ObjectsWhichShouldBeDisabledIfNoData.front()->activeSelf());
}

TEST_F(PlayerPanelsTest, RankLabelsShowTheNumberABlankAndTheEnglishSuffix) {
    GameObject* line = GameObject::Create("RankLine");
    auto* rank = line->AddComponent<game::PlayerRankLabel>();
    rank->rankLabel = GameObject::Create("Rank", line)->AddComponent<engine::Label>();
    rank->nameLabel = GameObject::Create("Name", line)->AddComponent<engine::Label>();
    // Only places 1 to 4 get a suffix. Other numbers, zero and negatives included, are shown with
    // just the trailing blank: 5 gives "5 ", not "5 th".
    const std::pair<int32_t, const char*> cases[] = {
        {1, "1 st"}, {2, "2 nd"}, {3, "3 rd"}, {4, "4 th"}, {0, "0 "}, {5, "5 "}, {-1, "-1 "}};
    for (const auto& [place, shown] : cases) {
        // The same label is reused for each case, so a call has to replace the earlier text rather
        // than add to it.
        rank->SetRank(place);
        EXPECT_EQ(rank->rankLabel->text(), shown) << place;
    }
    rank->SetName("Anna");
    rank->SetNameLabelColor(engine::Color(1, 0, 0, 1));
    EXPECT_EQ(rank->nameLabel->text(), "Anna");
    EXPECT_EQ(rank->nameLabel->color, engine::Color(1, 0, 0, 1));
}

}  // namespace
