/*
 * Builds small object trees and checks the flat list that CollectDrawList makes of them: which
 * objects appear, in what order, and what an item carries. CanvasAt and Picture put a tree
 * together, and DrawnNames reduces the list to object names so that a whole drawing order compares
 * as one vector. The list is collected anew at each call, so a test can switch something off and
 * simply collect again without running a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ParticleEffect.h"

using engine::Canvas;
using engine::DrawKind;
using engine::GameObject;
using engine::Image;
using Strings = std::vector<std::string>;

namespace {

class DrawListTest : public testing_support::EngineFixture {
  protected:
    static GameObject* CanvasAt(const char* name, int sortOrder) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<Canvas>()->sortOrder = sortOrder;
        return object;
    }
    static GameObject* Picture(const char* name, GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent);
        object->AddComponent<Image>();
        return object;
    }
    // Gives one name per item, not per object, so an object that yields several items would appear
    // once for each of them.
    static Strings DrawnNames() {
        Strings names;
        for (const auto& item : engine::CollectDrawList()) {
            names.push_back(item.objectName);
        }
        return names;
    }
};

TEST_F(DrawListTest, WorldFirstThenCanvasesBySortOrderEachInHierarchyOrder) {
    GameObject* hud = CanvasAt("Hud", 2);
    GameObject* panel = Picture("Panel", hud);
    Picture("Button", panel);
    Picture("Title", hud);
    GameObject* background = CanvasAt("Background", -1);
    Picture("Sky", background);
    GameObject* board = Picture("Board", nullptr);  // under no canvas: the world
    Picture("Token", board);
    GameObject* popup = CanvasAt("Popup", 2);  // same order as Hud: hierarchy decides
    Picture("Dialog", popup);

    // Board leads because it is under no canvas, although it was created after Hud. Sky follows
    // through its sort order of -1, and the tie at 2 leaves Hud's pictures before Popup's.
    EXPECT_EQ(DrawnNames(),
              (Strings{"Board", "Token", "Sky", "Panel", "Button", "Title", "Dialog"}));

    // Three ways to drop out: an inactive Panel takes its child Button along, a disabled canvas
    // takes Sky, and a disabled Image takes just its own item.
    panel->SetActive(false);
    background->GetComponent<Canvas>()->SetEnabled(false);
    popup->FindChild("Dialog")->GetComponent<Image>()->SetEnabled(false);
    EXPECT_EQ(DrawnNames(), (Strings{"Board", "Token", "Title"}));
}

TEST_F(DrawListTest, NestedCanvasDrawsInPlaceAndHidesItsPartWhenDisabled) {
    GameObject* hud = CanvasAt("Hud", 0);
    Picture("First", hud);
    GameObject* nested = Picture("Nested", hud);
    auto* nestedCanvas = nested->AddComponent<Canvas>();
    nestedCanvas->sortOrder = 100;  // only root canvases sort
    Picture("Inside", nested);
    Picture("Last", hud);
    EXPECT_EQ(DrawnNames(), (Strings{"First", "Nested", "Inside", "Last"}));
    // Nested holds an Image beside its Canvas, so its own picture goes together with Inside, while
    // its sibling Last stays.
    nestedCanvas->SetEnabled(false);
    EXPECT_EQ(DrawnNames(), (Strings{"First", "Last"}));
}

TEST_F(DrawListTest, ImageItemCarriesCornersColourAndPicture) {
    GameObject* hud = CanvasAt("Hud", 0);
    GameObject* picture = Picture("Picture", hud);
    picture->transform().SetSizeDelta({200, 100});
    // Measured from the canvas centre at (540, 960), this puts the picture's centre at (100, 50).
    // Half of 200 × 100 to either side gives the corners (0, 0) and (200, 100) expected below.
    picture->transform().SetAnchoredPosition({-440, -910});
    auto* image = picture->GetComponent<Image>();
    image->sprite = engine::Sprite("dice_6", {64, 64});
    image->color = {1, 0, 0, 0.5f};
    image->preserveAspect = true;

    auto items = engine::CollectDrawList();
    ASSERT_EQ(items.size(), 1u);
    const auto& item = items[0];
    EXPECT_EQ(item.kind, DrawKind::Image);
    EXPECT_EQ(item.sprite, "dice_6");
    EXPECT_TRUE(item.preserveAspect);
    EXPECT_EQ(item.color, (engine::Color{1, 0, 0, 0.5f}));
    // The corners span the full 200 × 100 rectangle although the sprite is square: preserveAspect
    // travels in the item as a flag and does not shrink them.
    EXPECT_NEAR(item.corners[0].x, 0.0f, 1e-3f);
    EXPECT_NEAR(item.corners[0].y, 0.0f, 1e-3f);
    EXPECT_NEAR(item.corners[2].x, 200.0f, 1e-3f);
    EXPECT_NEAR(item.corners[2].y, 100.0f, 1e-3f);
}

TEST_F(DrawListTest, ParticleEffectRestartsOnActivationAndIsDrawnAsSmallImages) {
    GameObject* hud = CanvasAt("Hud", 0);
    GameObject* sparks = GameObject::Create("Sparks", hud);
    auto* effect = sparks->AddComponent<engine::ParticleEffect>();
    effect->particleCount = 5;
    effect->Restart();
    EXPECT_EQ(effect->restartCount(), 2);  // once on enable, once here
    RunSeconds(0.5);
    ASSERT_EQ(effect->particles().size(), 5u);
    EXPECT_LT(effect->particles()[0].alpha, 1.0f);
    EXPECT_GT(effect->particles()[0].localPosition.Length(), 0.0f);

    auto items = engine::CollectDrawList();
    ASSERT_EQ(items.size(), 5u);
    EXPECT_EQ(items[0].kind, DrawKind::Particle);
    EXPECT_EQ(items[0].color.a, effect->particles()[0].alpha);

    sparks->SetActive(false);
    EXPECT_TRUE(engine::CollectDrawList().empty());
    // No frame runs between this and the checks, so the age of 0 comes from the restart that
    // activation causes.
    sparks->SetActive(true);
    EXPECT_EQ(effect->restartCount(), 3);
    EXPECT_EQ(effect->particles()[0].age, 0.0f);
}

}  // namespace
