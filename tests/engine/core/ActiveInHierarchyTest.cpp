/*
 * Checks that activeInHierarchy agrees with a walk up the parents' own flags, both after a change
 * to the tree and in the hooks that run during it. The fixture builds a small forest in which each
 * object carries a probe, and the probes share one tally. When a hook fires, its probe compares
 * the objects listed in the tally and counts disagreements. The table test rebuilds the forest for
 * each row, applies the row's change, then reads the counts and compares the objects once more.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"

using engine::Component;
using engine::GameObject;

namespace {

// Whether the object and every object above it have their own flag set.
bool ActiveUpTheChain(const GameObject& object) {
    // Starts at the object itself and reads nothing but own flags and parents, which makes it an
    // independent reference for activeInHierarchy.
    for (const GameObject* each = &object; each != nullptr; each = each->parent()) {
        if (!each->activeSelf()) {
            return false;
        }
    }
    return true;
}

// Shared by reference among the probes. The pointers in everyone must be to living objects, since
// a check dereferences them all.
struct Tally {
    std::vector<GameObject*> everyone;
    int checks = 0;
    int mismatches = 0;
};

// Counts, each time one of its hooks runs, the objects that read as active in the hierarchy
// otherwise than their chain says: hooks run in the middle of a change.
class ActivityProbe : public Component {
  public:
    explicit ActivityProbe(Tally& tally) : tally_(tally) {}
    void OnEnable() override { Check(); }
    void OnDisable() override { Check(); }
    void OnTransformChildrenChanged() override { Check(); }

  private:
    void Check() const {
        ++tally_.checks;
        for (const GameObject* object : tally_.everyone) {
            if (object->activeInHierarchy() != ActiveUpTheChain(*object)) {
                ++tally_.mismatches;
            }
        }
    }

    Tally& tally_;
};

// Top → a → b → c and top → d, a second root, and a hidden root with a child.
class ActiveInHierarchyTest : public testing_support::EngineFixture {
  public:
    // Public, as the table's changes run frames.
    using EngineFixture::Frame;

    void SetUp() override {
        EngineFixture::SetUp();
        // Assigned in place, so the tally keeps its address and references held by probes stay
        // valid.
        tally = {};
        top = Make("Top", nullptr);
        a = Make("A", top);
        b = Make("B", a);
        c = Make("C", b);
        d = Make("D", top);
        other = Make("Other", nullptr);
        hidden = Make("Hidden", nullptr);
        hiddenChild = Make("HiddenChild", hidden);
        // Switched off after the child is made: the child's own flag stays set, yet it is inactive
        // in the hierarchy.
        hidden->SetActive(false);
    }

    GameObject* Make(const std::string& name, GameObject* parent) {
        GameObject* object = GameObject::Create(name, parent);
        // The object joins the list after its probe is added, so hooks that run inside
        // AddComponent judge the earlier objects only.
        object->AddComponent<ActivityProbe>(tally);
        tally.everyone.push_back(object);
        return object;
    }

    // Takes the object and its descendants off the list. Call it before destroying the object: the
    // walk needs it alive, and hooks that run during the destruction go through the list.
    void Forget(GameObject* object) {
        object->ForEachInHierarchy([this](GameObject& each) { std::erase(tally.everyone, &each); });
    }

    Tally tally;
    GameObject* top = nullptr;
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    GameObject* c = nullptr;
    GameObject* d = nullptr;
    GameObject* other = nullptr;
    GameObject* hidden = nullptr;
    GameObject* hiddenChild = nullptr;
};

struct Rearrangement {
    const char* name;
    std::function<void(ActiveInHierarchyTest&)> apply;
};

TEST_F(ActiveInHierarchyTest, EveryObjectReadsActiveExactlyWhenItsChainIsDuringAndAfterChanges) {
    using T = ActiveInHierarchyTest;
    const Rearrangement changes[] = {
        {"a switched off", [](T& h) { h.a->SetActive(false); }},
        {"a off, b off, a on again",
         [](T& h) {
             // Ends with a active again, but b and c inactive, because b's own flag is still off.
             h.a->SetActive(false);
             h.b->SetActive(false);
             h.a->SetActive(true);
         }},
        {"b off, then a off and on again",
         [](T& h) {
             // Same end state as the row above by another order: switching a back on must not wake
             // b.
             h.b->SetActive(false);
             h.a->SetActive(false);
             h.a->SetActive(true);
         }},
        {"b under the hidden root, place kept", [](T& h) { h.b->SetParent(h.hidden, true); }},
        {"b under the hidden root, place not kept", [](T& h) { h.b->SetParent(h.hidden, false); }},
        {"the hidden child under c", [](T& h) { h.hiddenChild->SetParent(h.c); }},
        {"the hidden child made a root", [](T& h) { h.hiddenChild->SetParent(nullptr); }},
        {"the hidden root shown", [](T& h) { h.hidden->SetActive(true); }},
        {"b off and moved under the other root, then on",
         [](T& h) {
             h.b->SetActive(false);
             h.b->SetParent(h.other, false);
             h.b->SetActive(true);
         }},
        {"top off, a moved under the other root, top on",
         [](T& h) {
             // The move alone makes a, b and c active, as the other root is on while top is still
             // off. Switching top on then has d left to wake.
             h.top->SetActive(false);
             h.a->SetParent(h.other);
             h.top->SetActive(true);
         }},
        {"made under the hidden child, then the hidden root shown",
         [](T& h) {
             h.Make("New", h.hiddenChild);
             h.hidden->SetActive(true);
         }},
        {"b destroyed at once, one made under the hidden root and moved under a",
         [](T& h) {
             // Drops both b and c, which goes with its parent. The replacements start inactive
             // under the hidden root and become active on the move to a.
             h.Forget(h.b);
             engine::World::Instance().DestroyImmediate(h.b);
             GameObject* again = h.Make("B again", h.hidden);
             h.Make("C again", again);
             again->SetParent(h.a);
         }},
        {"a off and on again, d off and the hidden root shown while wakes are put off",
         [](T& h) {
             engine::World& world = engine::World::Instance();
             world.BeginDeferredWake();
             h.a->SetActive(false);
             h.a->SetActive(true);
             h.d->SetActive(false);
             h.hidden->SetActive(true);
             world.EndDeferredWake(*h.top);
         }},
        {"d destroyed at the end of the frame while top is off",
         [](T& h) {
             h.top->SetActive(false);
             // Forgotten before the frame runs, because d is gone by the time Frame returns.
             h.Forget(h.d);
             engine::Destroy(h.d);
             h.Frame();
             h.top->SetActive(true);
         }},
    };
    for (const Rearrangement& change : changes) {
        // The test framework calls SetUp once per test, not per row, so each row asks for a fresh
        // forest here.
        SetUp();
        // Read after SetUp, so that checks made while building the forest don't count as the row's
        // own.
        int checksBefore = tally.checks;
        change.apply(*this);
        // Without this, a row in which no hook ran would pass with zero mismatches.
        EXPECT_GT(tally.checks, checksBefore) << change.name << ": no hook ran";
        EXPECT_EQ(tally.mismatches, 0) << change.name << ": a hook saw a stale answer";
        for (const GameObject* object : tally.everyone) {
            EXPECT_EQ(object->activeInHierarchy(), ActiveUpTheChain(*object))
                << change.name << ", " << object->name();
        }
    }
}

}  // namespace
