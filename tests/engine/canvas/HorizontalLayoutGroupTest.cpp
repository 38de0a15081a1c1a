/*
 * Checks where a horizontal layout group puts its children and when it does so. The fixture builds
 * a 600 × 200 row with three items of different widths, and Placement reads back their positions
 * from world corners, so the tests see the final result and not the anchors behind it. Changes to
 * the group or its children show up only after a rebuild, which a test gets from
 * Canvas::ForceUpdateCanvases or from the end of a Frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EngineFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/HorizontalLayoutGroup.h"

using engine::Alignment;
using engine::Canvas;
using engine::GameObject;
using engine::HorizontalLayoutGroup;
using engine::Vec2;

namespace {

class HorizontalLayoutGroupTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        row = GameObject::Create("Row", canvas);
        row->transform().SetSizeDelta({600, 200});
        layout = row->AddComponent<HorizontalLayoutGroup>();
        // Three different widths make a wrong order or a wrong running offset visible; equal ones
        // would hide a swap.
        for (float width : {100.0f, 50.0f, 150.0f}) {
            GameObject* item = GameObject::Create("Item", row);
            item->transform().SetSizeDelta({width, 80});
            items.push_back(item);
        }
    }

    // Left edge and top edge of each item, relative to the row's top-left corner.
    std::vector<Vec2> Placement() const {
        std::vector<Vec2> placed;
        Vec2 rowCorners[4];
        row->transform().GetWorldCorners(rowCorners);
        for (GameObject* item : items) {
            Vec2 corners[4];
            item->transform().GetWorldCorners(corners);
            // Corner 1 is the top-left one. World y grows upwards, so the item's y is subtracted
            // from the row's to get a distance down from the top edge.
            placed.push_back({corners[1].x - rowCorners[1].x, rowCorners[1].y - corners[1].y});
        }
        return placed;
    }

    GameObject* row = nullptr;
    HorizontalLayoutGroup* layout = nullptr;
    std::vector<GameObject*> items;
};

TEST_F(HorizontalLayoutGroupTest, PlacesActiveChildrenLeftToRightByAlignment) {
    layout->spacing = 10;
    // The order is left, right, top, bottom: 600 - 20 - 30 leaves 550 and 200 - 5 - 15 leaves 180.
    // Centred, the first item starts at 20 + (550 - 320) / 2 = 135 and 5 + (180 - 80) / 2 = 55; at
    // the lower right it starts at 600 - 30 - 320 = 250 and 200 - 15 - 80 = 105.
    layout->padding = {20, 30, 5, 15};
    struct Case {
        Alignment alignment;
        std::vector<Vec2> expected;
    };
    // Content is 100 + 50 + 150 + 2 × 10 = 320 wide inside 550 × 180.
    const Case cases[] = {
        {Alignment::UpperLeft, {{20, 5}, {130, 5}, {190, 5}}},
        {Alignment::MiddleCenter, {{135, 55}, {245, 55}, {305, 55}}},
        {Alignment::LowerRight, {{250, 105}, {360, 105}, {420, 105}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        layout->childAlignment = c.alignment;
        Canvas::ForceUpdateCanvases();
        auto placed = Placement();
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_NEAR(placed[i].x, c.expected[i].x, 1e-3f);
            EXPECT_NEAR(placed[i].y, c.expected[i].y, 1e-3f);
        }
    }
    // An inactive child gives up its width and its spacing too, so the third item moves to 20 +
    // 100 + 10 = 130.
    items[1]->SetActive(false);
    layout->childAlignment = Alignment::UpperLeft;
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(Placement()[2].x, 130.0f, 1e-3f);
}

TEST_F(HorizontalLayoutGroupTest, RebuildsAtTheEndOfTheFrameUnlessSwitchedOff) {
    Frame();
    EXPECT_NEAR(Placement()[1].x, 100.0f, 1e-3f);
    items[0]->SetAsLastSibling();
    // Keeps the vector in sibling order, so that index 0 again means the leftmost item.
    std::rotate(items.begin(), items.begin() + 1, items.end());
    Frame();
    EXPECT_NEAR(Placement()[0].x, 0.0f, 1e-3f);  // the 50-wide item now leads
    EXPECT_NEAR(Placement()[1].x, 50.0f, 1e-3f);

    layout->SetEnabled(false);
    // The shift of 7 survives both the frame's end and a forced update only if a disabled group
    // leaves its children alone.
    items[0]->transform().SetAnchoredPosition(items[0]->transform().anchoredPosition() +
                                              Vec2{7, 0});
    Frame();
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(Placement()[0].x, 7.0f, 1e-3f);
}

TEST_F(HorizontalLayoutGroupTest, StretchedChildKeepsItsSizeWhenPlaced) {
    GameObject* stretched = GameObject::Create("Stretched", row);
    stretched->transform().SetAnchorMin({0, 0});
    stretched->transform().SetAnchorMax({0, 1});
    // The anchors span the row's full height, so the size delta is relative to it: 200 - 20 = 180.
    // Horizontally they coincide, and 40 is the width itself.
    stretched->transform().SetSizeDelta({40, -20});
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(stretched->transform().Size().x, 40.0f, 1e-3f);
    EXPECT_NEAR(stretched->transform().Size().y, 180.0f, 1e-3f);
}

}  // namespace
