/*
 * Checks two parts of the help screens: a block that turns its own hierarchy inside out to hang
 * below the element it explains, and a picture that copies names, avatars and icons from the real
 * seat panels. Both do their work on activation, so the tests build them inactive, set their
 * fields and only then switch them on. The expectations follow at once, without running a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../presentation/PresentationScene.h"
#include "../ui/UiFixture.h"
#include "game/tutorial/HelpBlock.h"
#include "game/tutorial/InitializingPlayerHUDOnHelpScreenOnGameScene.h"

namespace {

using engine::GameObject;
using engine::Vec2;
using game::DirectionOfTheTriangle;

constexpr Vec2 kTriangleSize{40.0f, 30.0f};
constexpr Vec2 kBoxSize{100.0f, 80.0f};
constexpr Vec2 kTargetPosition{300.0f, 1200.0f};  // on the canvas

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A help block as authored: box → triangle → anchor point, somewhere on the canvas, explaining
// the element "Target".
class HelpBlockTest : public testing_support::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        target = GameObject::Create("Target", canvas);
        // Anchored positions count from the canvas centre, here (540, 960), so the target gets
        // (-240, 240) and its world position comes out as (300, 1200).
        target->transform().SetAnchoredPosition(kTargetPosition - Vec2{540.0f, 960.0f});
    }

    // Element, direction and offset must be set before activation, as the block arranges itself at
    // that moment. Without an anchor point the triangle has no first child, which is the failure
    // case.
    game::HelpBlock* MakeBlock(DirectionOfTheTriangle direction, Vec2 offset = {},
                               bool withAnchorPoint = true) {
        GameObject* box = MakeInactive("Box");
        box->transform().SetAnchoredPosition({-200.0f, -300.0f});
        box->transform().SetSizeDelta(kBoxSize);
        GameObject* triangle = GameObject::Create("Triangle", box);
        triangle->transform().SetSizeDelta(kTriangleSize);
        if (withAnchorPoint) {
            GameObject::Create("AnchorPoint", triangle);
        }
        auto* block = box->AddComponent<game::HelpBlock>();
        block->PointToWhichTheBlockShouldBeAnchored = target;
        block->DirectionOfTheTriangle = direction;
        block->Offset = offset;
        box->SetActive(true);
        return block;
    }

    GameObject* target = nullptr;
};

// One direction and offset with the layout they must give. boxAnchors is expected as both minimum
// and maximum, so the box does not stretch with its parent.
struct ArrangementCase {
    DirectionOfTheTriangle direction;
    Vec2 offset;
    Vec2 trianglePosition;
    Vec2 boxAnchors;
    Vec2 boxPosition;
};

TEST_F(HelpBlockTest, TheBlockHangsBelowItsElementArrangedByItsDirection) {
    // An offset moves the box by its own amount and grows it by twice that: (5, 10) turns the
    // position (0, -40) into (5, -30) and the size 100 by 80 into 110 by 100. The cast value 7
    // leaves the box anchors and position at zero, while the triangle is still placed and scaled.
    const std::vector<ArrangementCase> cases = {
        {DirectionOfTheTriangle::Up, {}, {40, -30}, {0.5f, 0}, {0, -40}},
        {DirectionOfTheTriangle::Left, {}, {40, 30}, {0, 0.5f}, {-48, 0}},
        {DirectionOfTheTriangle::Up, {5, 10}, {40, -30}, {0.5f, 0}, {5, -30}},
        {static_cast<DirectionOfTheTriangle>(7), {}, {40, 30}, {0, 0}, {0, 0}},
    };
    for (const ArrangementCase& arrangement : cases) {
        game::HelpBlock* block = MakeBlock(arrangement.direction, arrangement.offset);
        const std::string what = "direction " +
                                 std::to_string(static_cast<int>(arrangement.direction)) +
                                 ", offset x " + std::to_string(arrangement.offset.x);
        GameObject& anchorPoint = *block->PointOfTheBlockWhichShouldBeAnchored;
        GameObject& triangle = *block->TriangleOfThisBlock;
        GameObject& box = block->gameObject();
        // The authored order is reversed: the box now moves with the triangle, the triangle with
        // the anchor point, and that with the target.
        ASSERT_EQ(anchorPoint.parent(), target) << what;
        ASSERT_EQ(triangle.parent(), &anchorPoint) << what;
        ASSERT_EQ(box.parent(), &triangle) << what;
        EXPECT_FALSE(anchorPoint.activeSelf()) << what << ": hidden until shown";
        ExpectNear(anchorPoint.transform().position(), kTargetPosition, what);

        const engine::RectTransform& triangleRect = triangle.transform();
        ExpectNear(triangleRect.anchorMin(), {0.5f, 0.5f}, what);
        ExpectNear(triangleRect.anchorMax(), {0.5f, 0.5f}, what);
        ExpectNear(triangleRect.anchoredPosition(), arrangement.trianglePosition, what);
        ExpectNear(triangleRect.localScale(), {1.92f, 1.92f}, what);

        const engine::RectTransform& boxRect = box.transform();
        ExpectNear(boxRect.anchorMin(), arrangement.boxAnchors, what);
        ExpectNear(boxRect.anchorMax(), arrangement.boxAnchors, what);
        ExpectNear(boxRect.anchoredPosition(), arrangement.boxPosition, what);
        ExpectNear(boxRect.localScale(), {1.0f, 1.0f}, what);
        ExpectNear(boxRect.Size(), kBoxSize + arrangement.offset * 2.0f, what);
    }
}

TEST_F(HelpBlockTest, TheBlockFollowsItsElement) {
    game::HelpBlock* block = MakeBlock(DirectionOfTheTriangle::Up);
    // Blocks start hidden. Unless this one is shown first, the last expectation would hold even if
    // the box did not hang under the target.
    block->PointOfTheBlockWhichShouldBeAnchored->SetActive(true);
    Vec2 boxBefore = block->transform().position();
    target->transform().SetAnchoredPosition(target->transform().anchoredPosition() +
                                            (Vec2{-120.0f, 50.0f}));
    ExpectNear(block->transform().position(), boxBefore + Vec2{-120.0f, 50.0f}, "box");
    target->SetActive(false);
    EXPECT_FALSE(block->gameObject().activeInHierarchy()) << "hidden with its element";
}

TEST_F(HelpBlockTest, AnAnchorPointEnlargedByASmallElementIsBroughtBackToScaleOne) {
    // Under a parent scaled by 0.5, keeping the same world size would take a local scale of 2; the
    // block has to end at one instead.
    target->transform().SetLocalScale({0.5f, 0.5f});
    game::HelpBlock* block = MakeBlock(DirectionOfTheTriangle::Left);
    ExpectNear(block->PointOfTheBlockWhichShouldBeAnchored->transform().localScale(), {1.0f, 1.0f},
               "anchor point");
}

TEST_F(HelpBlockTest, ABlockWithoutItsPartsStaysWhereItWasAuthored) {
    game::HelpBlock* block = MakeBlock(DirectionOfTheTriangle::Up, {}, false);
    EXPECT_TRUE(Logged("Help block 'Box' has no anchor point (the first child of its triangle)",
                       engine::LogLevel::Error));
    // A missing part must leave the hierarchy untouched: the box keeps its canvas parent, its
    // triangle and its position.
    EXPECT_EQ(block->gameObject().parent(), canvas);
    EXPECT_EQ(block->gameObject().GetChild(0)->name(), "Triangle");
    ExpectNear(block->transform().anchoredPosition(), {-200.0f, -300.0f}, "box");
}

class GameHelpScreenTest : public testing_support::UiFixture {};

TEST_F(GameHelpScreenTest, ShowingTheHelpPictureCopiesTheRealSeatPanels) {
    game::PlayerHUD* shown = presentation_test::BuildSeatPanel(canvas, 1);
    presentation_test::FillSeat(*shown, "Anna", true);
    game::PlayerHUD* unused = presentation_test::BuildSeatPanel(canvas, 2);
    unused->gameObject().SetActive(false);

    GameObject* help = MakeInactive("HelpPicture");
    auto* copying = help->AddComponent<game::InitializingPlayerHUDOnHelpScreenOnGameScene>();
    auto* name = GameObject::Create("Name", help)->AddComponent<engine::Label>();
    auto* avatar = GameObject::Create("Avatar", help)->AddComponent<engine::Image>();
    auto* icon = GameObject::Create("Icon", help)->AddComponent<engine::Image>();
    GameObject* secondSeat = GameObject::Create("SecondSeat", help);
    // The first entry names the label and images to copy into. The second belongs to a
    // switched-off seat, so it needs none of them and only has its listed objects hidden.
    copying->MatchingsForCopyingData = {{shown, name, avatar, icon, {}},
                                        {unused, nullptr, nullptr, nullptr, {secondSeat}}};

    help->SetActive(true);
    EXPECT_EQ(name->text(), "Anna");
    EXPECT_EQ(avatar->sprite, presentation_test::Avatar("Anna_avatar"));
    EXPECT_EQ(icon->sprite, presentation_test::kBotIcon);
    EXPECT_FALSE(secondSeat->activeSelf());

    // The copy is made on activation, so the picture is switched off and on again for Boris to
    // appear.
    help->SetActive(false);
    presentation_test::FillSeat(*shown, "Boris", false);
    help->SetActive(true);
    EXPECT_EQ(name->text(), "Boris") << "copied afresh each time it is shown";
    EXPECT_EQ(icon->sprite, presentation_test::kHumanIcon);
}

}  // namespace
