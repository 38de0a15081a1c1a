/*
 * Checks rectangle layout on a root canvas of 1080 by 1920 units, and the mapping between that
 * canvas and a window. The fixture builds the canvas before each layout test, so children created
 * under it are measured in canvas units from the bottom-left corner. Tests set anchors, pivot,
 * offsets, parent or rotation, then read the resulting size, corners or position back through the
 * transform. The window mapping tests need no fixture, because they work on plain numbers.
 * Positions and sizes are compared with a tolerance of 0.001.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenMapping.h"

using engine::Canvas;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

namespace {

class RectLayoutTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>();
    }

    // A null parent means the canvas itself, so a test names a parent only for deeper nesting.
    GameObject* Child(const char* name, GameObject* parent) {
        return GameObject::Create(name, parent != nullptr ? parent : canvasObject);
    }

    GameObject* canvasObject = nullptr;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(RectLayoutTest, RootCanvasMakesWorldCoordinatesCanvasUnits) {
    RectTransform& root = canvasObject->transform();
    ExpectNear(root.Size(), {1080, 1920});
    Vec2 corners[4];
    root.GetWorldCorners(corners);
    // Corner 0 is the bottom-left and corner 2 the top-right, opposite ends of the diagonal.
    ExpectNear(corners[0], {0, 0});
    ExpectNear(corners[2], {1080, 1920});
    EXPECT_TRUE(canvasObject->GetComponent<Canvas>()->isRootCanvas());
}

TEST_F(RectLayoutTest, AnchorsPivotAndSizePlaceTheRectangle) {
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vec2 size, bottomLeft;
    };
    // Size is the anchor span plus sizeDelta: the stretched case gives 1080 - 40 = 1040 by 1920 -
    // 100 = 1820. The pivot point lies at the anchor plus anchoredPosition, and the rectangle is
    // laid around it. For the top-left case that point is (0 + 10, 1920 - 20) = (10, 1900), and
    // with the pivot on the top edge the bottom falls at 1900 - 50 = 1850.
    const Case cases[] = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {100, 50},
         {490, 935}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -20},
         {100, 50},
         {100, 50},
         {10, 1850}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -100},
         {1040, 1820},
         {20, 50}},
        {"stretched horizontally along the bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         {0, 30},
         {0, 200},
         {1080, 200},
         {0, 30}},
        {"pivot at the right edge",
         {1, 0.5f},
         {1, 0.5f},
         {1, 0.5f},
         {0, 0},
         {200, 100},
         {200, 100},
         {880, 910}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RectTransform& rect = Child(c.what, nullptr)->transform();
        rect.SetAnchorMin(c.anchorMin);
        rect.SetAnchorMax(c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.anchoredPosition);
        rect.SetSizeDelta(c.sizeDelta);
        ExpectNear(rect.Size(), c.size);
        Vec2 corners[4];
        rect.GetWorldCorners(corners);
        ExpectNear(corners[0], c.bottomLeft);
    }
}

TEST_F(RectLayoutTest, OffsetsMoveTheCornersRelativeToTheAnchors) {
    RectTransform& rect = Child("Picture", nullptr)->transform();
    // The off-centre pivot shows that offsets are measured from the anchors and not from the
    // pivot. With both anchors at the canvas centre (540, 960), offsets of equal length on either
    // side keep the centre there whatever the pivot is.
    rect.SetPivot({0.25f, 0.75f});
    rect.SetOffsetMin({-480, -960});
    rect.SetOffsetMax({480, 960});
    ExpectNear(rect.Size(), {960, 1920});
    ExpectNear(rect.offsetMin(), {-480, -960});
    ExpectNear(rect.offsetMax(), {480, 960});
    ExpectNear(rect.TransformPoint(rect.rect().Center()), {540, 960});
    // Size given directly on stretched anchors is what the rectangle becomes.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    // The anchors now span the whole canvas, so reaching 500 by 500 takes a size delta of (-580,
    // -1420), not (500, 500).
    rect.SetSize({500, 500});
    ExpectNear(rect.Size(), {500, 500});
}

TEST_F(RectLayoutTest, ReparentingKeepsWorldPlacementOrLocalValues) {
    GameObject* panel = Child("Panel", nullptr);
    panel->transform().SetAnchoredPosition({200, 100});
    panel->transform().SetLocalScale({2, 2});
    panel->transform().SetLocalRotation(90);
    GameObject* item = Child("Item", nullptr);
    item->transform().SetAnchoredPosition({-300, 400});
    Vec2 worldBefore = item->transform().position();

    // Keeping the world placement means the item's local values must cancel the panel's: half
    // scale and a turn of -90° against the panel's scale of 2 and turn of 90°.
    item->SetParent(panel, true);
    ExpectNear(item->transform().position(), worldBefore);
    EXPECT_NEAR(item->transform().rotation(), 0.0f, 1e-3f);
    ExpectNear(item->transform().lossyScale(), {1, 1});

    GameObject* other = Child("Other", nullptr);
    other->transform().SetAnchoredPosition({-300, 400});
    // Here the local values stay and the world placement changes. Positive angles turn
    // counterclockwise, taking (x, y) to (-y, x), so the scaled offset (-600, 800) becomes (-800,
    // -600).
    other->SetParent(panel, false);
    ExpectNear(other->transform().anchoredPosition(), {-300, 400});
    ExpectNear(other->transform().lossyScale(), {2, 2});
    // The panel turns the local offset: (-300, 400) scaled by 2 and turned 90° from (740, 1060).
    ExpectNear(other->transform().position(), Vec2{740, 1060} + Vec2{-800, -600});
}

TEST_F(RectLayoutTest, SiblingOrderAndChildrenByIndex) {
    GameObject* a = Child("A", nullptr);
    GameObject* b = Child("B", nullptr);
    GameObject* c = Child("C", nullptr);
    // The order goes from A, B, C to C, A, B, and the next call makes it C, B, A.
    c->SetAsFirstSibling();
    a->SetAsLastSibling();
    ASSERT_EQ(canvasObject->childCount(), 3u);
    EXPECT_EQ(canvasObject->GetChild(0), c);
    EXPECT_EQ(canvasObject->GetChild(1), b);
    EXPECT_EQ(canvasObject->GetChild(2), a);
    b->SetSiblingIndex(0);
    EXPECT_EQ(b->GetSiblingIndex(), 0);
    EXPECT_EQ(c->GetSiblingIndex(), 1);
}

TEST_F(RectLayoutTest, NestedCanvasIsNotRootAndKeepsItsRectangle) {
    GameObject* inner = Child("Inner", nullptr);
    inner->transform().SetSizeDelta({300, 300});
    auto* canvas = inner->AddComponent<Canvas>();
    EXPECT_FALSE(canvas->isRootCanvas());
    ExpectNear(inner->transform().Size(), {300, 300});
    // The lookup stops at the nearest canvas above the object, not at the root.
    EXPECT_EQ(Canvas::Of(*Child("Deep", inner)), canvas);
}

TEST(ScreenMappingTest, LetterboxesTheReferenceCanvasIntoTheWindow) {
    struct Case {
        const char* what;
        Vec2 window;
        float scale;
        Vec2 offset;
    };
    // The scale is the smaller of the two window-to-canvas ratios, and the space left over is
    // split evenly. For 1920 by 1080 the ratios are 1.78 and 0.5625, so the canvas is 607.5 wide
    // and each stripe is (1920 - 607.5) / 2 = 656.25.
    const Case cases[] = {
        {"same proportions", {540, 960}, 0.5f, {0, 0}},
        {"wide window: stripes left and right", {1920, 1080}, 0.5625f, {656.25f, 0}},
        {"tall window: stripes top and bottom", {1080, 2400}, 1.0f, {0, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto mapping = engine::ScreenMapping::ForWindow(c.window.x, c.window.y);
        EXPECT_NEAR(mapping.scale, c.scale, 1e-4f);
        ExpectNear(mapping.offset, c.offset);
        // Window y grows downwards, canvas y upwards.
        ExpectNear(mapping.WindowToCanvas(c.offset), {0, 1920});
        // The canvas's bottom-right corner has y = 0, yet in the window it lies a full scaled
        // canvas height below the offset.
        ExpectNear(mapping.CanvasToWindow({1080, 0}), c.offset + Vec2{1080, 1920} * c.scale);
        ExpectNear(mapping.WindowToCanvas(mapping.CanvasToWindow({123, 456})), {123, 456});
    }
    auto wide = engine::ScreenMapping::ForWindow(1920, 1080);
    // The point is in window coordinates: x = 100 falls inside the left stripe, which ends at
    // 656.25.
    EXPECT_FALSE(wide.IsOnCanvas({100, 500}));
    EXPECT_TRUE(wide.IsOnCanvas({960, 540}));
}

TEST_F(RectLayoutTest, WorldBoundsHoldTheTurnedCornersAndOverlapNeedsSharedArea) {
    RectTransform& rect = Child("turned", nullptr)->transform();
    rect.SetAnchoredPosition({100, 100});
    rect.SetSizeDelta({200, 100});
    rect.SetLocalRotation(90.0f);
    // The bounds are parallel to the axes, so a quarter turn swaps 200 by 100 into 100 by 200. The
    // centre stays at the pivot, (540 + 100, 960 + 100).
    engine::Rect bounds = rect.WorldBounds();
    ExpectNear(bounds.Size(), {100, 200});
    ExpectNear(bounds.Center(), {640, 1060});

    engine::Rect left{0, 0, 10, 10};
    EXPECT_TRUE(left.Overlaps({5, 5, 10, 10}));
    EXPECT_FALSE(left.Overlaps({10, 0, 10, 10})) << "touching edges share no area";
    EXPECT_FALSE(left.Overlaps({0, 20, 10, 10}));
}

}  // namespace
