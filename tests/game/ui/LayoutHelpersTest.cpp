/*
 * Covers helpers that arrange objects on the canvas: fitting an image to a proportion, reversing
 * the order of a row without moving its items, showing one page at a time and moving an object
 * behind its siblings after a delay. The tests compare sizes, positions and the order of children
 * before and after the helper has run. Where overlapping matters, a raycast tells which item lies
 * on top. Some helpers act on activation, others need a few frames or some game time, so each test
 * advances the world by the amount its helper needs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/HorizontalLayoutGroup.h"
#include "game/ui/ChangingSizeOfImage.h"
#include "game/ui/FlippingPages.h"
#include "game/ui/ReorderingHorizontalLayoutGroup.h"
#include "game/ui/SettingAsFirstSiblingWithDelay.h"

using engine::GameObject;
using engine::Vec2;

namespace {

class LayoutHelpersTest : public testing_support::UiFixture {
  protected:
    static std::vector<std::string> ChildNames(const GameObject& parent) {
        // Names come in sibling order, which is also the drawing order: a later child is drawn
        // over an earlier one.
        std::vector<std::string> names;
        for (const auto& child : parent.children()) {
            names.push_back(child->name());
        }
        return names;
    }
};

TEST_F(LayoutHelpersTest, AnImageGetsTheLargestCentredRectangleOfItsProportion) {
    struct Case {
        float ratio;
        Vec2 ownSizeDelta;  // a stretched image's margins
        Vec2 size;
    };
    // The canvas is 1080 by 1920. A square is bounded by the width, 1080; a ratio of 0.5 is
    // bounded by the height, 1920 × 0.5 = 960 wide. Margins of -80 leave 1000 by 1840 to fill,
    // hence a square of 1000.
    const Case cases[] = {
        {1.0f, {0.0f, 0.0f}, {1080.0f, 1080.0f}},
        {0.5f, {0.0f, 0.0f}, {960.0f, 1920.0f}},
        {1.0f, {-80.0f, -80.0f}, {1000.0f, 1000.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ratio);
        GameObject* object = MakeInactive("Picture");
        object->transform().Stretch();
        object->transform().SetSizeDelta(c.ownSizeDelta);
        // An offset position and stretched anchors make sure that the centring checked below is
        // the component's work and not the starting state.
        object->transform().SetAnchoredPosition({12.0f, 34.0f});
        auto* sizing = object->AddComponent<game::ChangingSizeOfImage>();
        sizing->CanvasRectElement = canvas;
        sizing->RatioOfWidthAndHeight = c.ratio;
        object->SetActive(true);
        const engine::RectTransform& rect = object->transform();
        EXPECT_EQ(rect.rect().Size(), c.size);
        // The outer parentheses keep the comma inside the braces from being read as one that
        // separates the macro's arguments.
        EXPECT_EQ(rect.anchorMin(), (Vec2{0.5f, 0.5f}));
        EXPECT_EQ(rect.anchorMax(), (Vec2{0.5f, 0.5f}));
        EXPECT_EQ(rect.anchoredPosition(), Vec2{});
    }
}

TEST_F(LayoutHelpersTest, ReorderingReversesTheDrawingOrderButKeepsThePlaces) {
    GameObject* row = GameObject::Create("Row", canvas);
    row->transform().SetSizeDelta({1000.0f, 200.0f});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = -50.0f;  // neighbours overlap by 50 units
    for (const char* name : {"A", "B", "C"}) {
        GameObject* item = GameObject::Create(name, row);
        item->transform().SetSizeDelta({100.0f, 100.0f});
        item->AddComponent<engine::Image>();
    }
    row->AddComponent<game::ReorderingHorizontalLayoutGroup>();
    // Forces the layout now, so that the positions stored next are the laid-out ones and not those
    // from creation.
    engine::Canvas::ForceUpdateCanvases();
    auto worldX = [row](const std::string& name) {
        return row->FindChild(name)->transform().position().x;
    };
    float placeOfA = worldX("A");
    // Items are 100 wide with centres 50 apart, so a point 40 right of A's centre lies in A and B,
    // but short of C, which begins at 50. The raycast first finds B, the later sibling.
    Vec2 overlapOfAAndB = row->FindChild("A")->transform().TransformPoint({40.0f, 0.0f});
    ASSERT_EQ(engine::CanvasSystem::Get().Raycast(overlapOfAAndB)->name(), "B");

    Frame();
    Frame();
    EXPECT_EQ(ChildNames(*row), (std::vector<std::string>{"C", "B", "A"}));
    // The layout group has to be off by now. Left on, it would place the children in their new
    // order and swap A with C on screen.
    EXPECT_FALSE(layout->enabled());
    EXPECT_EQ(worldX("A"), placeOfA);
    EXPECT_LT(worldX("A"), worldX("B"));
    EXPECT_LT(worldX("B"), worldX("C"));
    EXPECT_EQ(engine::CanvasSystem::Get().Raycast(overlapOfAAndB)->name(), "A")
        << "the first item of the row is drawn on top";
}

TEST_F(LayoutHelpersTest, FlippingPagesKeepsAtMostOnePageOpen) {
    auto* flipper = GameObject::Create("Help")->AddComponent<game::FlippingPages>();
    EXPECT_FALSE(flipper->IsAtLeastOneFlippingPageOpened()) << "no pages";
    std::vector<GameObject*> pages;
    for (int i = 0; i < 3; ++i) {
        pages.push_back(MakeInactive("Page " + std::to_string(i)));
        flipper->Pages.emplace_back(pages.back());
    }
    auto openPages = [&pages] {
        // Joins the indices of the open pages, so two pages open at once would read as "02" and
        // none as an empty string.
        std::string open;
        for (size_t i = 0; i < pages.size(); ++i) {
            open += pages[i]->activeSelf() ? std::to_string(i) : "";
        }
        return open;
    };
    EXPECT_FALSE(flipper->IsAtLeastOneFlippingPageOpened());

    flipper->EnableFlipping();
    EXPECT_EQ(openPages(), "0");
    flipper->OpenPage(2);
    EXPECT_EQ(openPages(), "2");
    EXPECT_TRUE(flipper->IsAtLeastOneFlippingPageOpened());
    // Enabling opens page 0 only if no page is open; here page 2 is, so it is kept.
    flipper->EnableFlipping();
    EXPECT_EQ(openPages(), "2") << "the page flipped to stays";

    flipper->CloseAllPages();
    EXPECT_FALSE(flipper->IsAtLeastOneFlippingPageOpened());
    flipper->EnableFlipping();
    EXPECT_EQ(openPages(), "0");

    // Three pages make 2 the last valid index. Asking for page 3 logs an error and also closes
    // page 0, which was open until then.
    flipper->OpenPage(3);
    EXPECT_EQ(openPages(), "");
    EXPECT_TRUE(Logged("no page 3", engine::LogLevel::Error));
}

TEST_F(LayoutHelpersTest, AnObjectMovesBehindItsSiblingsAfterItsDelayOfGameTime) {
    for (const char* name : {"First", "Second", "Last"}) {
        GameObject::Create(name, canvas);
    }
    canvas->FindChild("Last")->AddComponent<game::SettingAsFirstSiblingWithDelay>();
    engine::Time::SetTimeScale(0.0f);
    // Half a second is far longer than the delay, so the object would have moved if the wait ran
    // on real time.
    RunSeconds(0.5);
    EXPECT_EQ(canvas->FindChild("Last")->GetSiblingIndex(), 2) << "frozen game time";

    engine::Time::SetTimeScale(1.0f);
    RunSeconds(0.05);
    EXPECT_EQ(canvas->FindChild("Last")->GetSiblingIndex(), 2);
    // After 0.05 seconds of running time the object is still last, and after 0.15 in all it is
    // first, so the delay lies between the two. The other siblings keep their order.
    RunSeconds(0.1);
    EXPECT_EQ(ChildNames(*canvas), (std::vector<std::string>{"Last", "First", "Second"}));
}

}  // namespace
