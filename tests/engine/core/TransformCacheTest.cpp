/*
 * Checks that a transform's derived values (rect, world position, rotation, scale and matrices)
 * stay right when something above it in the hierarchy changes. Both fixtures build a small tree
 * and read derived values first, because only a value already kept can be out of date later. The
 * table tests then rebuild the tree for each case, apply one change and read again. The first
 * fixture compares with hand-worked numbers within a tolerance. The second compares exactly with a
 * new tree built from the same fields, so it needs no expected numbers. The remaining tests cover
 * setters that take world coordinates, which must convert through the parent's present state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"

using engine::Affine;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

namespace {

// A chain root → middle → leaf whose derived values are read (and so kept) before each change:
// every change anywhere up the chain must show in the leaf's next read.
class TransformCacheTest : public testing_support::EngineFixture {
  protected:
    // Runs before each test and again for each row of the table test, so it must build everything
    // anew and reassign all four pointers. The base SetUp goes first, as the objects are created
    // in what it prepares.
    void SetUp() override {
        EngineFixture::SetUp();
        root = GameObject::Create("Root");
        // Half of this size is (100, 50), which is where the root's top right corner lies from its
        // centre; the anchor cases below use it.
        root->transform().SetSizeDelta({200.0f, 100.0f});
        middle = GameObject::Create("Middle", root);
        middle->transform().SetSizeDelta({50.0f, 50.0f});
        middle->transform().SetAnchoredPosition({10.0f, 0.0f});
        leaf = GameObject::Create("Leaf", middle);
        // The leaf fills the middle, so its size is the middle's 50 by 50 and its centre coincides
        // with the middle's centre, at world (10, 0).
        leaf->transform().Stretch();
        // The second root gets no size of its own; a leaf stretched under it comes out 100 by 100,
        // the default size.
        other = GameObject::Create("Other");
        other->transform().SetAnchoredPosition({500.0f, 300.0f});
        // Must come last: reading before the setters above would keep values of a half-built tree,
        // and leaving it out would let the tests start with nothing kept.
        ReadEverything();
    }

    // The results are dropped on purpose; the calls matter because they make each object work out
    // its size, world values and inverse before a test changes anything.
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

    // Plain pointers that the fixture never deletes. They are valid for the hierarchy built by the
    // latest SetUp, so a test must not hold on to them across another call.
    GameObject* root = nullptr;
    GameObject* middle = nullptr;
    GameObject* leaf = nullptr;
    GameObject* other = nullptr;
};

// For values that pass through sines and cosines, where a quarter turn does not give an exact 0.
// The text in `what` tells which table row or step failed, since many share one test.
void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// One row of the table: a change to the hierarchy and what the leaf must report afterwards.
struct Change {
    const char* name;
    // The objects come in as arguments because the table is built once, before the loop calls
    // SetUp again; captured pointers would still name the objects of the earlier hierarchy.
    std::function<void(GameObject& root, GameObject& middle, GameObject& leaf, GameObject& other)>
        apply;
    // World position of the leaf's pivot, which is its centre.
    Vec2 leafPosition;
    // Size in the leaf's own units, before scaling: doubling the root leaves it at 50 by 50 and
    // shows in leafScale instead.
    Vec2 leafSize;
    // World rotation in degrees, counter-clockwise: a turn of 90 takes (10, 0) to (0, 10).
    float leafRotation;
    Vec2 leafScale;
};

TEST_F(TransformCacheTest, EveryChangeUpTheChainShowsInTheLeaf) {
    const Change changes[] = {
        {"nothing", [](auto&, auto&, auto&, auto&) {}, {10, 0}, {50, 50}, 0, {1, 1}},
        {"root moves",
         [](GameObject& r, auto&, auto&, auto&) {
             // The middle's offset of (10, 0) is added to the root's new place, which gives (110,
             // 0) for the leaf.
             r.transform().SetAnchoredPosition({100, 0});
         },
         {110, 0},
         {50, 50},
         0,
         {1, 1}},
        {"middle grows",
         [](auto&, GameObject& m, auto&, auto&) {
             // The middle grows about its centred pivot, so the leaf's position stays at (10, 0)
             // while its stretched size follows to 80 by 40.
             m.transform().SetSizeDelta({80, 40});
         },
         {10, 0},
         {80, 40},
         0,
         {1, 1}},
        {"middle anchored at the root's top right corner",
         [](auto&, GameObject& m, auto&, auto&) {
             // With both anchors at (1, 1) the offset counts from the root's corner at (100, 50),
             // so the middle and its leaf land at (100 + 10, 50 + 0) = (110, 50).
             m.transform().SetAnchorMin({1, 1});
             m.transform().SetAnchorMax({1, 1});
         },
         {110, 50},
         {50, 50},
         0,
         {1, 1}},
        {"root resized under an anchored middle",
         [](GameObject& r, GameObject& m, auto&, auto&) {
             // The anchoring alone puts the middle at (110, 50), and the read before the resize
             // makes it keep that. The larger root has its corner at (200, 150), so the leaf must
             // then report (210, 150): a change of size has to move children, not just resize
             // them.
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
             // The pivot itself stays at (10, 0) and the rect now extends 50 up and right from it,
             // so its centre, where the leaf's pivot lies, moves to (10 + 25, 0 + 25) = (35, 25).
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
             // Scale applies to the offsets of the children too: (10, 0) becomes (20, 0).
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
             // The scaled root puts the leaf at (30, 0) with scale 3, and SetParent must keep both
             // under an unscaled parent at (500, 300). The size is not kept: the leaf is still
             // stretched, so it takes the new parent's 100 by 100.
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
             // Tests that the leaf follows its new parent and no longer the old one. It sits at
             // the other root's centre, so it must report exactly where that root goes.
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
        // Changes must not add up from row to row, so each one starts from a new tree that has
        // been read in full.
        SetUp();
        change.apply(*root, *middle, *leaf, *other);
        RectTransform& t = leaf->transform();
        ExpectNear(t.position(), change.leafPosition, change.name);
        ExpectNear(t.rect().Size(), change.leafSize, change.name);
        EXPECT_NEAR(t.rotation(), change.leafRotation, 1e-3f) << change.name;
        ExpectNear(t.lossyScale(), change.leafScale, change.name);
        // The leaf's own position is the origin of its local space. This ties the kept inverse to
        // the kept position: if just one of the two followed the change, the result would not be
        // zero.
        ExpectNear(t.InverseTransformPoint(t.position()), {}, change.name);
    }
}

TEST_F(TransformCacheTest, SettingAWorldPositionUsesTheParentAsItIsNow) {
    // Nothing is read between these changes and SetPosition, so the setter itself has to notice
    // that the parent's kept values are out of date. The middle is now at (40, 10), turned by 90,
    // so world (0, 0) is (-10, 40) in its space.
    root->transform().SetLocalRotation(90);
    root->transform().SetAnchoredPosition({40, 0});
    leaf->transform().SetPosition({0, 0});
    ExpectNear(leaf->transform().position(), {0, 0}, "after the root turned and moved");
    // Halving the middle doubles the local offset needed: world (7, 9) lies (-33, -1) from the
    // middle, which is (-1, 33) after undoing the turn and (-2, 66) after undoing the scale.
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
    // A y scale of 0 flattens this parent's space to a line, so the old position cannot be reached
    // under it; the checks that follow look at rotation and scale alone.
    other->transform().SetLocalScale({2, 0});
    engine::WorldPlacement before = leaf->transform().worldPlacement();
    leaf->SetParent(other, false);
    leaf->transform().SetWorldPlacement(before);
    engine::WorldPlacement after = leaf->transform().worldPlacement();
    EXPECT_NEAR(after.rotation, before.rotation, 1e-3f);
    EXPECT_NEAR(after.scale.x, before.scale.x, 1e-3f);
    // The old world y scale of 2 equals the leaf's own, since the root and the middle are
    // unscaled, so it can stand for the value that must be left alone. The comparison is exact
    // because no division may have touched it.
    EXPECT_EQ(leaf->transform().localScale().y, before.scale.y) << "kept where the parent's is 0";
    // Both axes can be undone now, so the whole placement is checked. The first attempt already
    // changed the leaf's local fields, and the result must not depend on what they were.
    other->transform().SetLocalScale({2, 4});
    leaf->transform().SetWorldPlacement(before);
    after = leaf->transform().worldPlacement();
    ExpectNear(after.position, before.position, "position");
    ExpectNear(after.scale, before.scale, "scale");
    EXPECT_NEAR(after.rotation, before.rotation, 1e-3f);
}

TEST_F(TransformCacheTest, TranslatingMovesByTheWorldOffsetUnderATurnedScaledParent) {
    root->transform().SetLocalRotation(30);
    // Uneven scale under a turn makes a wrong order of the two show. Here the world step (12, -7)
    // is about (6.89, -12.06) after undoing the 30 degrees and (3.45, -24.12) after dividing by
    // (2, 0.5).
    middle->transform().SetLocalScale({2, 0.5f});
    Vec2 before = leaf->transform().position();
    leaf->transform().Translate({12, -7});
    ExpectNear(leaf->transform().position(), before + Vec2{12, -7}, "first step");
    root->transform().SetAnchoredPosition({3, 4});
    // Read again, as the root's move has shifted the leaf and the earlier value no longer
    // describes where it starts.
    before = leaf->transform().position();
    leaf->transform().Translate({-1, 5});
    ExpectNear(leaf->transform().position(), before + Vec2{-1, 5}, "after the root moved");
}

// Goes seven levels deep, so that a change passed on to direct children alone would fail from
// level 2 on.
TEST_F(TransformCacheTest, AChangeDeepAboveReachesEveryLevelBelow) {
    std::vector<GameObject*> chain{root};
    for (int level = 0; level < 6; ++level) {
        GameObject* next = GameObject::Create("Level", chain.back());
        next->transform().SetAnchoredPosition({1, 0});
        chain.push_back(next);
    }
    // The new levels were created after SetUp's reads, so they need their own read to have
    // something kept before the root moves.
    for (GameObject* object : chain) {
        (void)object->transform().position();
    }
    root->transform().SetAnchoredPosition({0, 1000});
    // Each level adds 1 to x and nothing to y, so level 3, for example, must stand at (3, 1000).
    for (size_t level = 0; level < chain.size(); ++level) {
        ExpectNear(chain[level]->transform().position(), {static_cast<float>(level), 1000},
                   "level " + std::to_string(level));
    }
}

// A four-level chain top → middle → child → grandchild and a second root, all read (and so kept)
// before each change: after the change every kept value must be bit for bit what a fresh copy of
// the hierarchy as it now stands gives.
class TransformInvalidationTest : public testing_support::EngineFixture {
  public:
    // Public, as the table's changes reach into the hierarchy.
    using EngineFixture::Frame;

    // Uses turns, uneven scales and pivots off the centre together, so that many kinds of change
    // affect the values below. Like the first fixture's, it runs again for each table row and
    // replaces all the pointers.
    void SetUp() override {
        EngineFixture::SetUp();
        top = GameObject::Create("Top");
        top->transform().SetSizeDelta({300.0f, 200.0f});
        top->transform().SetLocalRotation(10.0f);
        top->transform().SetAnchoredPosition({20.0f, -30.0f});
        middle = GameObject::Create("Middle", top);
        middle->transform().Stretch();
        // Must follow Stretch, which clears the size delta. With the anchors spread over the
        // parent the delta is a difference: 300 - 40 by 200 - 20 gives 260 by 180, and it changes
        // whenever the top is resized.
        middle->transform().SetSizeDelta({-40.0f, -20.0f});
        middle->transform().SetPivot({0.25f, 0.75f});
        child = GameObject::Create("Child", middle);
        child->transform().SetAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
        child->transform().SetAnchoredPosition({-15.0f, 12.0f});
        child->transform().SetLocalScale({1.5f, 0.5f});
        child->transform().SetLocalRotation(-30.0f);
        grandchild = MakeGrandchild();
        other = GameObject::Create("Other");
        other->transform().SetAnchoredPosition({400.0f, 250.0f});
        other->transform().SetLocalRotation(45.0f);
        other->transform().SetLocalScale({2.0f, 2.0f});
        for (GameObject* root : {top, other}) {
            ReadAll(*root);
        }
    }

    // Separate from SetUp so that a table row can make a second one after destroying the first. On
    // the child's default 100 by 100 the anchors span 40 by 60, and the size delta turns that into
    // 44 by 54.
    GameObject* MakeGrandchild() {
        GameObject* made = GameObject::Create("Grandchild", child);
        made->transform().SetAnchors({0.2f, 0.3f}, {0.6f, 0.9f});
        made->transform().SetSizeDelta({4.0f, -6.0f});
        made->transform().SetAnchoredPosition({3.0f, 5.0f});
        return made;
    }

    // Static, so the table's lambdas can call it without capturing anything. It reads the given
    // object and all below it, but asks nothing directly of the objects above.
    static void ReadAll(GameObject& object) {
        object.ForEachInHierarchy([](GameObject& each) {
            (void)each.transform().rect();
            (void)each.transform().InverseTransformPoint({});
        });
    }

    // A new object with `source`'s fields under `parent`, and so on down.
    static GameObject* FreshCopy(const GameObject& source, GameObject* parent) {
        // Only fields that were set are copied, never derived values, so the copy has to work
        // everything out from the start. Children are made in the source's order, which lets the
        // comparison pair them by index.
        GameObject* copy = GameObject::Create(source.name() + " copy", parent);
        const RectTransform& from = source.transform();
        RectTransform& to = copy->transform();
        to.SetAnchors(from.anchorMin(), from.anchorMax());
        to.SetPivot(from.pivot());
        to.SetAnchoredPosition(from.anchoredPosition());
        to.SetSizeDelta(from.sizeDelta());
        to.SetLocalRotation(from.localRotation());
        to.SetLocalScale(from.localScale());
        for (const auto& each : source.children()) {
            FreshCopy(*each, copy);
        }
        return copy;
    }

    // Exact equality is fair here because both sides come from the same field values; a tolerance
    // would hide a kept value that was slightly out of date or reached by different rounding.
    static void ExpectSame(const Affine& kept, const Affine& fresh, const std::string& what) {
        EXPECT_EQ(kept.a, fresh.a) << what;
        EXPECT_EQ(kept.b, fresh.b) << what;
        EXPECT_EQ(kept.c, fresh.c) << what;
        EXPECT_EQ(kept.d, fresh.d) << what;
        EXPECT_EQ(kept.tx, fresh.tx) << what;
        EXPECT_EQ(kept.ty, fresh.ty) << what;
    }

    // Walks both trees in step, comparing each pair before going down to its children.
    static void ExpectSameTrees(const GameObject& kept, const GameObject& fresh,
                                const std::string& what) {
        std::string where = what + ", " + kept.name();
        const RectTransform& k = kept.transform();
        const RectTransform& f = fresh.transform();
        engine::Rect keptRect = k.rect(), freshRect = f.rect();
        EXPECT_EQ(keptRect.xMin, freshRect.xMin) << where;
        EXPECT_EQ(keptRect.yMin, freshRect.yMin) << where;
        EXPECT_EQ(keptRect.width, freshRect.width) << where;
        EXPECT_EQ(keptRect.height, freshRect.height) << where;
        ExpectSame(k.LocalToWorld(), f.LocalToWorld(), where + " to world");
        ExpectSame(k.WorldToLocal(), f.WorldToLocal(), where + " to local");
        EXPECT_EQ(k.rotation(), f.rotation()) << where;
        EXPECT_EQ(k.lossyScale(), f.lossyScale()) << where;
        EXPECT_EQ(k.localPosition(), f.localPosition()) << where;
        // An ASSERT, unlike the checks above, leaves this call on failure, so the loop below never
        // asks for a child that one side lacks. The callers carry on with the remaining objects.
        ASSERT_EQ(kept.childCount(), fresh.childCount()) << where;
        for (size_t i = 0; i < kept.childCount(); ++i) {
            ExpectSameTrees(*kept.GetChild(i), *fresh.GetChild(i), what);
        }
    }

    // Every root as the change left it against a fresh copy of it.
    void ExpectEveryRootSameAsAFreshCopy(const std::string& what) {
        // The pointers are gathered first because FreshCopy adds new roots to the same scene;
        // copying while walking the scene's own list would change it underfoot and bring the
        // copies into the walk.
        std::vector<GameObject*> roots;
        for (const auto& root : top->scene()->roots()) {
            roots.push_back(root.get());
        }
        for (GameObject* root : roots) {
            // The changed tree is compared without any extra read after the change, so whatever it
            // failed to renew is still there to be found.
            ExpectSameTrees(*root, *FreshCopy(*root, nullptr), what);
        }
    }

    GameObject* top = nullptr;
    GameObject* middle = nullptr;
    GameObject* child = nullptr;
    GameObject* grandchild = nullptr;
    GameObject* other = nullptr;
};

// A row without expected numbers: the fresh copy supplies them. The change gets the whole fixture,
// as some rows also replace a member or run a frame.
struct Reshaping {
    const char* name;
    std::function<void(TransformInvalidationTest&)> apply;
};

TEST_F(TransformInvalidationTest, KeptValuesBelowAChangeAreThoseOfAFreshHierarchy) {
    using T = TransformInvalidationTest;
    const Reshaping changes[] = {
        {"top moves",
         [](T& h) {
             h.top->transform().SetAnchoredPosition({-7.5f, 61.0f});
         }},
        {"top resized under a stretched middle",
         [](T& h) {
             // The middle's size depends on the top's, so this must renew rects as well as
             // matrices: the middle becomes 380 by 110.
             h.top->transform().SetSizeDelta({420.0f, 130.0f});
         }},
        {"top sized through SetSize",
         [](T& h) {
             h.top->transform().SetSize({90.0f, 310.0f});
         }},
        {"top turns", [](T& h) { h.top->transform().SetLocalRotation(-73.0f); }},
        {"top scaled",
         [](T& h) {
             h.top->transform().SetLocalScale({0.5f, 3.0f});
         }},
        {"top pivot",
         [](T& h) {
             h.top->transform().SetPivot({0.0f, 1.0f});
         }},
        {"top translated",
         [](T& h) {
             h.top->transform().Translate({13.0f, -4.0f});
         }},
        {"top put at a world position",
         [](T& h) {
             h.top->transform().SetPosition({5.0f, 6.0f});
         }},
        {"top turned in world space", [](T& h) { h.top->transform().SetRotation(100.0f); }},
        {"top offsets",
         [](T& h) {
             h.top->transform().SetOffsetMin({-200.0f, -90.0f});
             h.top->transform().SetOffsetMax({170.0f, 40.0f});
         }},
        {"top stretched", [](T& h) { h.top->transform().Stretch(); }},
        {"middle anchors",
         [](T& h) {
             h.middle->transform().SetAnchors({0.1f, 0.2f}, {0.7f, 0.4f});
         }},
        {"middle anchors one at a time",
         [](T& h) {
             h.middle->transform().SetAnchorMin({0.5f, 0.0f});
             h.middle->transform().SetAnchorMax({0.5f, 1.0f});
         }},
        {"middle placed locally",
         [](T& h) {
             h.middle->transform().SetLocalPosition({-3.0f, 8.0f});
         }},
        {"top under the other root, place kept", [](T& h) { h.top->SetParent(h.other, true); }},
        {"top under the other root, place not kept",
         [](T& h) { h.top->SetParent(h.other, false); }},
        {"middle made a root, place kept", [](T& h) { h.middle->SetParent(nullptr, true); }},
        {"middle made a root, place not kept", [](T& h) { h.middle->SetParent(nullptr, false); }},
        {"grandchild moved up under the top and the top then moves",
         [](T& h) {
             // The grandchild is read in its new place before the turn, so the turn has to reach
             // it through the top's present children and not through the child it used to hang
             // from.
             h.grandchild->SetParent(h.top, false);
             ReadAll(*h.top);
             h.top->transform().SetLocalRotation(33.0f);
         }},
        {"child changed and read alone, then the top turns",
         [](T& h) {
             // Leaves the tree partly read: the child has been asked since its change, the
             // grandchild has not. The top's turn must still reach both.
             h.child->transform().SetLocalScale({0.25f, 4.0f});
             (void)h.child->transform().rect();
             h.top->transform().SetLocalRotation(-12.0f);
         }},
        {"top changed twice with a read of the top alone between",
         [](T& h) {
             // Between the two changes only the top is read, so everything below still has the
             // first change outstanding when the second arrives.
             h.top->transform().SetAnchoredPosition({1.0f, 2.0f});
             (void)h.top->transform().position();
             h.top->transform().SetSizeDelta({77.0f, 66.0f});
         }},
        {"child moved, then the top turns",
         [](T& h) {
             h.child->transform().SetAnchoredPosition({9.0f, 9.0f});
             h.top->transform().SetLocalRotation(50.0f);
         }},
        {"top turned and read alone, then the child moved",
         [](T& h) {
             // Translate takes a world offset, so the child needs the middle's new matrix although
             // the middle has not been read since the top turned.
             h.top->transform().SetLocalRotation(-20.0f);
             (void)h.top->transform().position();
             h.child->transform().Translate({-6.0f, 2.5f});
         }},
        {"top moved and all read, the middle resized, the top moved again",
         [](T& h) {
             h.top->transform().Translate({30.0f, 0.0f});
             ReadAll(*h.top);
             h.middle->transform().SetSizeDelta({10.0f, 10.0f});
             h.top->transform().SetPosition({-50.0f, 75.0f});
         }},
        {"child placed locally twice with a read between",
         [](T& h) {
             h.child->transform().SetLocalPosition({1.0f, 1.0f});
             ReadAll(*h.child);
             h.child->transform().SetLocalPosition({-2.0f, 4.0f});
         }},
        {"child scaled and turned, then placed locally",
         [](T& h) {
             h.child->transform().SetLocalScale({2.0f, 0.75f});
             h.child->transform().SetLocalRotation(15.0f);
             h.child->transform().SetLocalPosition({4.0f, -4.0f});
         }},
        {"top scaled, the child moved, then the top resized",
         [](T& h) {
             // The child's step has to be converted with the new scale of the top, and the resize
             // then moves the child's anchor as well.
             h.top->transform().SetLocalScale({1.25f, 1.25f});
             h.child->transform().Translate({2.0f, 3.0f});
             h.top->transform().SetSizeDelta({250.0f, 250.0f});
         }},
        {"middle turned and read, then the top scaled",
         [](T& h) {
             // Sets a world rotation: under the top's 10 degrees the middle's local rotation
             // becomes -50.
             h.middle->transform().SetRotation(-40.0f);
             ReadAll(*h.middle);
             h.top->transform().SetLocalScale({0.8f, 1.6f});
         }},
        {"world placement put back under another parent",
         [](T& h) {
             // The placement is taken before the move to the other parent. The read after it makes
             // the child keep a position there, which SetWorldPlacement must then replace.
             engine::WorldPlacement placed = h.child->transform().worldPlacement();
             h.child->SetParent(h.other, false);
             (void)h.child->transform().position();
             h.child->transform().SetWorldPlacement(placed);
         }},
        {"grandchild destroyed, a new one made in its place, then the child moves",
         [](T& h) {
             engine::Destroy(h.grandchild);
             h.Frame();
             // The old pointer names a destroyed object, so it is replaced before anything uses
             // it. The new object starts with nothing kept, and the read below gives it values
             // that the child's move must renew.
             h.grandchild = h.MakeGrandchild();
             ReadAll(*h.child);
             h.child->transform().SetAnchoredPosition({0.0f, -40.0f});
         }},
    };
    for (const Reshaping& change : changes) {
        SetUp();
        change.apply(*this);
        ExpectEveryRootSameAsAFreshCopy(change.name);
    }
}

// The die moves by a step each fixed step with no read between: each step must land bit for bit
// where it lands when the position is read before it, under a turned and scaled parent, and leave
// the kept values those of a fresh hierarchy.
TEST_F(TransformInvalidationTest, StepsInARowLandWhereStepsWithReadsBetweenLand) {
    // Copied before any step, so both trees start from equal fields. The original takes its steps
    // without reads, and the copy is read before each one.
    GameObject* copy = FreshCopy(*top, nullptr);
    GameObject* copiedChild = copy->GetChild(0)->GetChild(0);
    ReadAll(*copy);
    // None of these fractions is exact in binary, so a different route to the result is likely to
    // show in the last bits, and repeated steps let such differences build up.
    const Vec2 steps[] = {{0.37f, -1.9f}, {0.37f, -1.9f}, {-2.6f, 0.11f}, {5.3f, 7.7f}};
    for (Vec2 step : steps) {
        child->transform().Translate(step);
        (void)copiedChild->transform().position();
        copiedChild->transform().Translate(step);
        // Compares the anchored position, a stored field, because asking the child for its world
        // position would be the very read this side has to do without.
        EXPECT_EQ(child->transform().anchoredPosition(),
                  copiedChild->transform().anchoredPosition());
    }
    // Turning the parent changes how a world step converts to local units, so the first step after
    // it must not reuse anything worked out for the old angle; both trees get the same turn.
    middle->transform().SetLocalRotation(25.0f);
    copy->GetChild(0)->transform().SetLocalRotation(25.0f);
    child->transform().Translate({1.0f, 1.0f});
    child->transform().Translate({1.0f, 1.0f});
    copiedChild->transform().Translate({1.0f, 1.0f});
    (void)copiedChild->transform().position();
    copiedChild->transform().Translate({1.0f, 1.0f});
    EXPECT_EQ(child->transform().anchoredPosition(), copiedChild->transform().anchoredPosition())
        << "after the parent turned";
    for (GameObject* each : {middle, copy->GetChild(0)}) {
        // Both middles move by the same step, which moves the children with them. The child's next
        // step must start from that new place.
        each->transform().Translate({-4.0f, 3.5f});
    }
    child->transform().Translate({0.5f, 0.25f});
    (void)copiedChild->transform().position();
    copiedChild->transform().Translate({0.5f, 0.25f});
    EXPECT_EQ(child->transform().anchoredPosition(), copiedChild->transform().anchoredPosition())
        << "after the parent moved too";
    // The same comparison for an object without a parent, where a world step needs no conversion.
    // It is checked once at the end, when all four steps have added up.
    for (Vec2 step : steps) {
        top->transform().Translate(step);
        (void)copy->transform().position();
        copy->transform().Translate(step);
    }
    EXPECT_EQ(top->transform().anchoredPosition(), copy->transform().anchoredPosition())
        << "a root";
    // Steps without reads must also leave correct values for the objects below. The copy is a root
    // of the same scene, so it is checked here along with the original.
    ExpectEveryRootSameAsAFreshCopy("steps in a row");
}

}  // namespace
