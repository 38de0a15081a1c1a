#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "EngineFixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

namespace {

// A chain root → middle → leaf whose derived values are read (and so kept) before each change:
// every change anywhere up the chain must show in the leaf's next read.
class TransformCacheTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = GameObject::Create("Root");
        root->transform().SetSizeDelta({200.0f, 100.0f});
        middle = GameObject::Create("Middle", root);
        middle->transform().SetSizeDelta({50.0f, 50.0f});
        middle->transform().SetAnchoredPosition({10.0f, 0.0f});
        leaf = GameObject::Create("Leaf", middle);
        leaf->transform().Stretch();
        other = GameObject::Create("Other");
        other->transform().SetAnchoredPosition({500.0f, 300.0f});
        ReadEverything();
    }

    void ReadEverything() {
        for (GameObject* object : {root, middle, leaf, other}) {
            RectTransform& t = object->transform();
            (void)t.rect();
            (void)t.position();
            (void)t.rotation();
            (void)t.lossyScale();
            (void)t.InverseTransformPoint({});
        }
    }

    GameObject* root = nullptr;
    GameObject* middle = nullptr;
    GameObject* leaf = nullptr;
    GameObject* other = nullptr;
};

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

struct Change {
    const char* name;
    std::function<void(GameObject& root, GameObject& middle, GameObject& leaf, GameObject& other)>
        apply;
    Vec2 leafPosition;
    Vec2 leafSize;
    float leafRotation;
    Vec2 leafScale;
};

TEST_F(TransformCacheTest, EveryChangeUpTheChainShowsInTheLeaf) {
    const Change changes[] = {
        {"nothing", [](auto&, auto&, auto&, auto&) {}, {10, 0}, {50, 50}, 0, {1, 1}},
        {"root moves",
         [](GameObject& r, auto&, auto&, auto&) {
             r.transform().SetAnchoredPosition({100, 0});
         },
         {110, 0},
         {50, 50},
         0,
         {1, 1}},
        {"middle grows",
         [](auto&, GameObject& m, auto&, auto&) {
             m.transform().SetSizeDelta({80, 40});
         },
         {10, 0},
         {80, 40},
         0,
         {1, 1}},
        {"middle anchored at the root's top right corner",
         [](auto&, GameObject& m, auto&, auto&) {
             m.transform().SetAnchorMin({1, 1});
             m.transform().SetAnchorMax({1, 1});
         },
         {110, 50},
         {50, 50},
         0,
         {1, 1}},
        {"root resized under an anchored middle",
         [](GameObject& r, GameObject& m, auto&, auto&) {
             m.transform().SetAnchorMin({1, 1});
             m.transform().SetAnchorMax({1, 1});
             (void)m.transform().position();
             r.transform().SetSizeDelta({400, 300});
         },
         {210, 150},
         {50, 50},
         0,
         {1, 1}},
        {"middle pivot at its lower left",
         [](auto&, GameObject& m, auto&, auto&) {
             m.transform().SetPivot({0, 0});
         },
         {35, 25},
         {50, 50},
         0,
         {1, 1}},
        {"root turns a quarter",
         [](GameObject& r, auto&, auto&, auto&) { r.transform().SetLocalRotation(90); },
         {0, 10},
         {50, 50},
         90,
         {1, 1}},
        {"root doubles",
         [](GameObject& r, auto&, auto&, auto&) {
             r.transform().SetLocalScale({2, 2});
         },
         {20, 0},
         {50, 50},
         0,
         {2, 2}},
        {"leaf moved under the other root, place not kept",
         [](auto&, auto&, GameObject& l, GameObject& o) { l.SetParent(&o, false); },
         {500, 300},
         {100, 100},
         0,
         {1, 1}},
        {"leaf moved under the other root, place kept",
         [](GameObject& r, auto&, GameObject& l, GameObject& o) {
             r.transform().SetLocalScale({3, 3});
             (void)l.transform().position();
             l.SetParent(&o, true);
         },
         {30, 0},
         {100, 100},
         0,
         {3, 3}},
        {"the other root moves after the leaf joined it",
         [](auto&, auto&, GameObject& l, GameObject& o) {
             l.SetParent(&o, false);
             (void)l.transform().position();
             o.transform().SetAnchoredPosition({-5, -7});
         },
         {-5, -7},
         {100, 100},
         0,
         {1, 1}},
    };
    for (const Change& change : changes) {
        SetUp();
        change.apply(*root, *middle, *leaf, *other);
        RectTransform& t = leaf->transform();
        ExpectNear(t.position(), change.leafPosition, change.name);
        ExpectNear(t.rect().Size(), change.leafSize, change.name);
        EXPECT_NEAR(t.rotation(), change.leafRotation, 1e-3f) << change.name;
        ExpectNear(t.lossyScale(), change.leafScale, change.name);
        ExpectNear(t.InverseTransformPoint(t.position()), {}, change.name);
    }
}

TEST_F(TransformCacheTest, SettingAWorldPositionUsesTheParentAsItIsNow) {
    root->transform().SetLocalRotation(90);
    root->transform().SetAnchoredPosition({40, 0});
    leaf->transform().SetPosition({0, 0});
    ExpectNear(leaf->transform().position(), {0, 0}, "after the root turned and moved");
    middle->transform().SetLocalScale({0.5f, 0.5f});
    leaf->transform().SetPosition({7, 9});
    ExpectNear(leaf->transform().position(), {7, 9}, "after the middle shrank");
}

// A world placement read under one parent and put back under another, turned and scaled, stands
// where it stood; on an axis where the new parent's scale is 0 the scale is kept as it was.
TEST_F(TransformCacheTest, AWorldPlacementPutBackUnderAnotherParentStandsWhereItStood) {
    root->transform().SetLocalRotation(30);
    leaf->transform().SetLocalScale({3, 2});
    other->transform().SetLocalRotation(-45);
    other->transform().SetLocalScale({2, 0});
    engine::WorldPlacement before = leaf->transform().worldPlacement();
    leaf->SetParent(other, false);
    leaf->transform().SetWorldPlacement(before);
    engine::WorldPlacement after = leaf->transform().worldPlacement();
    EXPECT_NEAR(after.rotation, before.rotation, 1e-3f);
    EXPECT_NEAR(after.scale.x, before.scale.x, 1e-3f);
    EXPECT_EQ(leaf->transform().localScale().y, before.scale.y) << "kept where the parent's is 0";
    other->transform().SetLocalScale({2, 4});
    leaf->transform().SetWorldPlacement(before);
    after = leaf->transform().worldPlacement();
    ExpectNear(after.position, before.position, "position");
    ExpectNear(after.scale, before.scale, "scale");
    EXPECT_NEAR(after.rotation, before.rotation, 1e-3f);
}

TEST_F(TransformCacheTest, TranslatingMovesByTheWorldOffsetUnderATurnedScaledParent) {
    root->transform().SetLocalRotation(30);
    middle->transform().SetLocalScale({2, 0.5f});
    Vec2 before = leaf->transform().position();
    leaf->transform().Translate({12, -7});
    ExpectNear(leaf->transform().position(), before + Vec2{12, -7}, "first step");
    root->transform().SetAnchoredPosition({3, 4});
    before = leaf->transform().position();
    leaf->transform().Translate({-1, 5});
    ExpectNear(leaf->transform().position(), before + Vec2{-1, 5}, "after the root moved");
}

TEST_F(TransformCacheTest, AChangeDeepAboveReachesEveryLevelBelow) {
    std::vector<GameObject*> chain{root};
    for (int level = 0; level < 6; ++level) {
        GameObject* next = GameObject::Create("Level", chain.back());
        next->transform().SetAnchoredPosition({1, 0});
        chain.push_back(next);
    }
    for (GameObject* object : chain) {
        (void)object->transform().position();
    }
    root->transform().SetAnchoredPosition({0, 1000});
    for (size_t level = 0; level < chain.size(); ++level) {
        ExpectNear(chain[level]->transform().position(), {static_cast<float>(level), 1000},
                   "level " + std::to_string(level));
    }
}

}  // namespace
