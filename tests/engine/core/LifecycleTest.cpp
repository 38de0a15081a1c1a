/*
 * Drives the engine through creating, switching, reparenting, cloning and destroying objects, and
 * checks which hooks run and in what order. Probe components write the hooks they hear to one
 * shared journal, as the object's name, a dot and the hook's name, and a test compares either the
 * whole journal or the entries with one ending. AddComponent and SetActive run their hooks before
 * they return, while Start, the updates and a queued destroy wait for Frame(). A test that clears
 * the journal part-way drops the entries of its own preparation.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "Journal.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"

using engine::GameObject;
using testing_support::EntriesEndingWith;
using testing_support::Probe;
using Strings = std::vector<std::string>;

namespace {

// Counts before it waits, so the count is 1 as soon as the routine is started and grows by one
// with each frame: two frames later it is 3. The routine keeps a reference to the caller's
// counter, which has to outlive it.
engine::Routine CountFrames(int& steps) {
    for (;;) {
        ++steps;
        co_await engine::NextFrame{};
    }
}

// The journal is static and outlives a single test, so what one test wrote would show up in the
// next without the clearing here.
class LifecycleTest : public testing_support::EngineFixture {
  protected:
    // The clearing comes after the base set-up, so entries written during that set-up are dropped
    // as well.
    void SetUp() override {
        EngineFixture::SetUp();
        Probe::Journal().clear();
    }
    // Static, so that a component class declared inside a test can write to the journal without a
    // pointer to the fixture, as Switcher does.
    static Strings& journal() { return Probe::Journal(); }
};

// The count goes up before the throw, so it tells how often the hook was called although no call
// ever finishes.
class Thrower : public engine::Component {
  public:
    void Update() override {
        ++updates;
        throw std::runtime_error("broken on purpose");
    }
    int updates = 0;
};

// Has per-frame work but does not override the children-changed hook and writes nothing to the
// journal, so it serves both as the deaf neighbour of a Probe and as the one busy component among
// idle ones.
class Counter : public engine::Component {
  public:
    void Update() override { ++updates; }
    int updates = 0;
};

TEST_F(LifecycleTest, AddingToAnActiveObjectAwakesAndEnablesAtOnce) {
    // No frame is run here: both entries come from inside AddComponent, and Start is missing
    // because it needs a frame.
    GameObject::Create("A")->AddComponent<Probe>();
    EXPECT_EQ(journal(), (Strings{"A.Awake", "A.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectDefersAwakeUntilFirstActive) {
    GameObject* parent = GameObject::Create("Parent");
    // The parent is hidden before the child exists, so the child is inactive through its parent
    // although its own flag was never switched off.
    parent->SetActive(false);
    GameObject* child = GameObject::Create("Child", parent);
    child->AddComponent<Probe>();
    // A frame alone must not wake the child; without this call the test would not tell a deferred
    // Awake from one that is merely late.
    Frame();
    EXPECT_TRUE(journal().empty());

    parent->SetActive(true);
    EXPECT_EQ(journal(), (Strings{"Child.Awake", "Child.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButIsNotEnabledOrUpdated) {
    auto* probe = GameObject::Create("A")->AddComponent<Probe>();
    // The object is active, so Awake and OnEnable have already run inside AddComponent, and this
    // call disables the component again. Clearing afterwards leaves an empty journal, in which a
    // Start or Update from the next frame would show.
    probe->SetEnabled(false);
    journal().clear();
    Frame();
    EXPECT_TRUE(journal().empty());
    probe->SetEnabled(true);
    Frame();
    // OnEnable runs inside SetEnabled and so comes first. Start was held back by the frame spent
    // disabled and runs once, in the first frame that finds the component enabled.
    EXPECT_EQ(journal().front(), "A.OnEnable");
    EXPECT_EQ(EntriesEndingWith(".Start"), Strings{"A.Start"});
}

TEST_F(LifecycleTest, StartRunsInCreationOrderBeforeTheFirstUpdate) {
    // The objects are created in the opposite order to their components: "Second" exists first but
    // gets its Probe last. The expected order therefore shows that components run by their own
    // age, not by that of their objects.
    GameObject::Create("Second");
    GameObject* first = GameObject::Create("First");
    GameObject* second = engine::Find("Second");
    first->AddComponent<Probe>();
    second->AddComponent<Probe>();
    journal().clear();
    // A frame of 0.02 seconds holds exactly one fixed step, so each Probe gets one FixedUpdate.
    // Every phase goes through both components before the next phase begins.
    Frame(0.02);
    EXPECT_EQ(journal(),
              (Strings{"First.Start", "Second.Start", "First.FixedUpdate", "Second.FixedUpdate",
                       "First.Update", "Second.Update", "First.LateUpdate", "Second.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringAFrameStartsOnTheNextOne) {
    class Spawner : public engine::Component {
      public:
        void Update() override {
            // The flag keeps the second frame from adding another "Late", whose entries would
            // shift the index read below.
            if (!spawned) {
                spawned = true;
                GameObject::Create("Late")->AddComponent<Probe>();
            }
        }
        bool spawned = false;
    };
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    Frame();
    // Two entries and no more: the newcomer is awake and enabled at once, but gets neither Start
    // nor an update in the frame that added it.
    EXPECT_EQ(journal(), (Strings{"Late.Awake", "Late.OnEnable"}));
    Frame();
    // Index 2 is the first entry after Awake and OnEnable, so Start comes ahead of any update of
    // the newcomer.
    EXPECT_EQ(journal()[2], "Late.Start");
}

TEST_F(LifecycleTest, DeactivationDisablesTheSubtreeAndStopsItsRoutines) {
    GameObject* parent = GameObject::Create("Parent");
    auto* probe = GameObject::Create("Child", parent)->AddComponent<Probe>();
    int steps = 0;
    probe->StartCoroutine(CountFrames(steps));
    Frame();
    Frame();
    // Read after two frames, so the routine is known to have been running before the object is
    // hidden.
    int before = steps;
    parent->SetActive(false);
    EXPECT_EQ(EntriesEndingWith(".OnDisable"), Strings{"Child.OnDisable"});
    Frame();
    Frame();
    EXPECT_EQ(steps, before);
    // Switching the parent on again enables the component but starts no routine; whoever needs one
    // has to start it anew, for instance in OnEnable.
    parent->SetActive(true);
    Frame();
    EXPECT_EQ(steps, before) << "a stopped routine does not come back";
}

TEST_F(LifecycleTest, DisablingAComponentKeepsItsRoutinesRunning) {
    auto* probe = GameObject::Create("A")->AddComponent<Probe>();
    int steps = 0;
    probe->StartCoroutine(CountFrames(steps));
    probe->SetEnabled(false);
    Frame();
    Frame();
    // One count from the start of the routine and one from each of the two frames.
    // SetEnabled(false) stops the updates only, unlike SetActive(false) on the object, which ends
    // the routines too.
    EXPECT_EQ(steps, 3);
    EXPECT_TRUE(EntriesEndingWith(".Update").empty());
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameChildrenFirst) {
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<Probe>();
    GameObject::Create("Child", parent)->AddComponent<Probe>();
    // The handle turns empty once the object is destroyed, which a plain pointer could not show.
    engine::Ref<GameObject> handle = parent;
    Frame();
    journal().clear();

    // Destroy only queues the object: the handle still reads it here, and the hooks run within the
    // next Frame.
    engine::Destroy(parent);
    EXPECT_TRUE(handle) << "still there until the frame ends";
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(engine::Find("Parent"), nullptr);
    Strings teardown;
    for (const auto& entry : journal()) {
        // The frame may also write update entries before the teardown, so only the two teardown
        // hooks are picked out, in the order they came.
        if (entry.find("OnDisable") != std::string::npos ||
            entry.find("OnDestroy") != std::string::npos) {
            teardown.push_back(entry);
        }
    }
    // The child goes through both of its hooks before the parent begins with its own, so a
    // parent's hook must not count on its children still being there.
    EXPECT_EQ(teardown, (Strings{"Child.OnDisable", "Child.OnDestroy", "Parent.OnDisable",
                                 "Parent.OnDestroy"}));
}

// A hook run by a destroy that destroys another tree at once: that tree goes in full, nested
// where it is asked for, and the outer destroy then goes on with the rest of its own parts.
TEST_F(LifecycleTest, ADestroyAskedForByADestroyHookRunsNestedAndTheOuterOneGoesOn) {
    class Chain : public engine::Component {
      public:
        void OnDisable() override { engine::World::Instance().DestroyImmediate(other); }
        GameObject* other = nullptr;
    };
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Probe>();
    GameObject* otherChild = GameObject::Create("OtherChild", other);
    // Three Probes on one object show the order inside it: all its OnDisable hooks run first, then
    // all its OnDestroy hooks.
    for (int i = 0; i < 3; ++i) {
        otherChild->AddComponent<Probe>();
    }
    GameObject* parent = GameObject::Create("Parent");
    GameObject::Create("Child", parent)->AddComponent<Probe>();
    parent->AddComponent<Probe>();
    // Chain sits between two Probes. The first Probe is disabled, then Chain destroys the whole
    // other tree, and only then is the second Probe disabled. Hence the eight entries of the other
    // tree between the two "Parent.OnDisable".
    parent->AddComponent<Chain>()->other = other;
    parent->AddComponent<Probe>();
    engine::Ref<GameObject> otherHandle = other;
    journal().clear();

    engine::World::Instance().DestroyImmediate(parent);
    EXPECT_EQ(
        journal(),
        (Strings{"Child.OnDisable", "Child.OnDestroy", "Parent.OnDisable", "OtherChild.OnDisable",
                 "OtherChild.OnDisable", "OtherChild.OnDisable", "OtherChild.OnDestroy",
                 "OtherChild.OnDestroy", "OtherChild.OnDestroy", "Other.OnDisable",
                 "Other.OnDestroy", "Parent.OnDisable", "Parent.OnDestroy", "Parent.OnDestroy"}));
    EXPECT_FALSE(otherHandle);
    EXPECT_EQ(engine::Find("Parent"), nullptr);
}

TEST_F(LifecycleTest, HandleToADestroyedComponentReadsNone) {
    GameObject* object = GameObject::Create("A");
    engine::Ref<Probe> handle = object->AddComponent<Probe>();
    // Only the component is destroyed; its object lives on and can still be asked for components
    // after the frame.
    engine::Destroy(handle.get());
    Frame();
    EXPECT_FALSE(handle);
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
}

TEST_F(LifecycleTest, ChildrenChangedFiresOnAddRemoveAndReparent) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    first->AddComponent<Probe>();
    second->AddComponent<Probe>();
    journal().clear();
    GameObject* child = GameObject::Create("Child", first);
    child->SetParent(second);
    engine::Destroy(child);
    Frame();
    // Creating the child under First gives one entry, the move gives one to the old parent and
    // then one to the new, and the destroy gives the last to Second.
    EXPECT_EQ(EntriesEndingWith(".ChildrenChanged"),
              (Strings{"First.ChildrenChanged", "First.ChildrenChanged", "Second.ChildrenChanged",
                       "Second.ChildrenChanged"}));
}

// The hook reaches a hearing component wherever it sits among ones that do not hear it.
TEST_F(LifecycleTest, ChildrenChangedReachesAHearingComponentAmongDeafOnes) {
    GameObject* parent = GameObject::Create("Parent");
    // A Counter on either side of the Probe: delivery must neither stop at the first deaf
    // component nor miss the one behind it.
    parent->AddComponent<Counter>();
    parent->AddComponent<Probe>();
    parent->AddComponent<Counter>();
    journal().clear();
    GameObject::Create("Child", parent);
    EXPECT_EQ(EntriesEndingWith(".ChildrenChanged"), Strings{"Parent.ChildrenChanged"});
}

// A children-changed hook that adds a hearing component: the newcomer hears the next change,
// not the one under way. One that destroys its own object at once: the others on it still hear
// the change only while they are enabled, and nothing is used after it is gone.
TEST_F(LifecycleTest, ChildrenChangedHooksMayAddComponentsAndDestroyTheirObject) {
    class Adder : public engine::Component {
      public:
        void OnTransformChildrenChanged() override {
            // Without the flag every change would add one more Probe, and the second change would
            // no longer give a single entry.
            if (!added) {
                added = true;
                gameObject().AddComponent<Probe>();
            }
        }
        bool added = false;
    };
    class SelfDestroyer : public engine::Component {
      public:
        void OnTransformChildrenChanged() override {
            engine::World::Instance().DestroyImmediate(&gameObject());
        }
    };
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<Adder>();
    GameObject::Create("One", parent);
    // The Probe was added while the change for "One" was being delivered, so it has heard nothing
    // yet; the change for "Two" is its first.
    EXPECT_TRUE(EntriesEndingWith(".ChildrenChanged").empty());
    GameObject::Create("Two", parent);
    EXPECT_EQ(EntriesEndingWith(".ChildrenChanged"), Strings{"Parent.ChildrenChanged"});

    journal().clear();
    GameObject* doomed = GameObject::Create("Doomed");
    // The order of these two matters: SelfDestroyer hears the change first and destroys the
    // object, so the Probe is already disabled when its turn would come. That is why no
    // "Doomed.ChildrenChanged" is expected.
    doomed->AddComponent<SelfDestroyer>();
    doomed->AddComponent<Probe>();
    GameObject::Create("Child", doomed);
    EXPECT_EQ(journal(),
              (Strings{"Doomed.Awake", "Doomed.OnEnable", "Doomed.OnDisable", "Doomed.OnDestroy"}));
    EXPECT_EQ(engine::Find("Doomed"), nullptr);
}

// Hooks that switch other parts on or off while a part is being switched: each change runs its
// own hooks in full, nested where it is made, and the outer change then goes on with its own.
TEST_F(LifecycleTest, ActivationChangesMadeByHooksRunNestedAndTheOuterOneGoesOn) {
    class Switcher : public engine::Component {
      public:
        void OnEnable() override { Switch(true); }
        void OnDisable() override { Switch(false); }
        void Switch(bool on) {
            // Written before the other object is switched, so that the entry stands ahead of
            // everything the nested change writes.
            journal().push_back(name() + (on ? ".on" : ".off"));
            if (other != nullptr) {
                other->SetActive(on);
            }
        }
        GameObject* other = nullptr;
    };
    GameObject* outer = GameObject::Create("Outer");
    GameObject* inner = GameObject::Create("Inner");
    GameObject* innermost = GameObject::Create("Innermost");
    // All three objects are switched off before they get components, so no hook has run yet and
    // the first switch-on includes the Awake of each Probe.
    inner->SetActive(false);
    innermost->SetActive(false);
    outer->SetActive(false);
    // On Outer the Switcher comes before the Probe, so the whole chain through Inner to Innermost
    // runs before Outer's own Probe wakes.
    outer->AddComponent<Switcher>()->other = inner;
    inner->AddComponent<Switcher>()->other = innermost;
    innermost->AddComponent<Probe>();
    outer->AddComponent<Probe>();
    journal().clear();
    outer->SetActive(true);
    EXPECT_EQ(journal(), (Strings{"Outer.on", "Inner.on", "Innermost.Awake", "Innermost.OnEnable",
                                  "Outer.Awake", "Outer.OnEnable"}));
    journal().clear();
    outer->SetActive(false);
    EXPECT_EQ(journal(),
              (Strings{"Outer.off", "Inner.off", "Innermost.OnDisable", "Outer.OnDisable"}));
    // The nested call cleared Innermost's own flag. Had it only been hidden through a parent,
    // activeSelf() would still be true.
    EXPECT_FALSE(innermost->activeSelf());
}

// A hook that destroys at once another part the same change goes through: that part runs its
// own hooks as it is destroyed and no more, and what it was stays until the change is over.
TEST_F(LifecycleTest, APartDestroyedAtOnceByAHookOfTheSameChangeIsPassedOverAndLetGoOfAfter) {
    class Destroyer : public engine::Component {
      public:
        void OnEnable() override { DestroyTarget(); }
        void OnDisable() override { DestroyTarget(); }
        void DestroyTarget() {
            // The handle is empty before a target is set and again once the target is destroyed,
            // so in both cases the hook does nothing.
            if (GameObject* doomed = target.get()) {
                // The handle goes empty on destruction, but a weak pointer tells whether the
                // memory is still held, without holding it itself. It is read once right after the
                // destroy and again by the test when the change is over.
                std::weak_ptr<engine::Object> watch = doomed->weak_from_this();
                engine::World::Instance().DestroyImmediate(doomed);
                keptDuringTheChange = !watch.expired();
                gone = watch;
            }
        }
        engine::Ref<GameObject> target;
        bool keptDuringTheChange = false;
        std::weak_ptr<engine::Object> gone;
    };
    for (bool switchOn : {false, true}) {
        GameObject* panel = GameObject::Create("Panel");
        if (switchOn) {
            panel->SetActive(false);
        }
        // Created before "Second", so the change reaches the Destroyer first and its target is
        // still ahead.
        auto* destroyer = GameObject::Create("First", panel)->AddComponent<Destroyer>();
        GameObject* second = GameObject::Create("Second", panel);
        second->AddComponent<Probe>();
        // Set after the component was added: when the panel starts out active, OnEnable has
        // already run by then and found no target, which leaves the destroying to the OnDisable
        // under test.
        destroyer->target = second;
        journal().clear();
        panel->SetActive(switchOn);
        // Never awake, the part switched on is destroyed without a hook.
        const Strings expected =
            switchOn ? Strings{} : Strings{"Second.OnDisable", "Second.OnDestroy"};
        EXPECT_EQ(journal(), expected) << (switchOn ? "on" : "off");
        EXPECT_TRUE(destroyer->keptDuringTheChange) << (switchOn ? "on" : "off");
        EXPECT_TRUE(destroyer->gone.expired()) << (switchOn ? "on" : "off");
    }
}

TEST_F(LifecycleTest, ReparentingIntoAHiddenPanelDisablesAndBackEnables) {
    GameObject* shown = GameObject::Create("Shown");
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* die = GameObject::Create("Die", shown);
    die->AddComponent<Probe>();
    journal().clear();
    die->SetParent(hidden);
    die->SetParent(shown);
    // Moving the object under a hidden parent and back acts like switching it off and on: one hook
    // each way, and no second Awake.
    EXPECT_EQ(journal(), (Strings{"Die.OnDisable", "Die.OnEnable"}));
}

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndTheFrameGoesOn) {
    auto* thrower = GameObject::Create("Broken")->AddComponent<Thrower>();
    // Created after the thrower, so its update comes later in the same frame and would be lost if
    // the exception ended the frame.
    auto* counter = GameObject::Create("Fine")->AddComponent<Counter>();
    Frame();
    Frame();
    // Called in both frames: throwing does not disable a component.
    EXPECT_EQ(thrower->updates, 2);
    EXPECT_EQ(counter->updates, 2);
    // Has to be an ASSERT, since front() on an empty list is undefined.
    ASSERT_FALSE(LogEntries().empty());
    EXPECT_EQ(LogEntries().front().level, engine::LogLevel::Error);
    EXPECT_EQ(LogEntries().front().context, "Broken");
    EXPECT_NE(LogEntries().front().text.find("broken on purpose"), std::string::npos);
}

TEST_F(LifecycleTest, OnlyComponentsWithPerFrameWorkAreScheduled) {
    class Idle : public engine::Component {};
    for (int i = 0; i < 50; ++i) {
        GameObject::Create("idle")->AddComponent<Idle>();
    }
    GameObject::Create("busy")->AddComponent<Counter>();
    Frame();
    // Of 51 components only the one that overrides Update is counted; Idle overrides nothing and
    // costs no call per frame.
    EXPECT_EQ(engine::World::Instance().PerFrameComponentCount(), 1u);
}

TEST_F(LifecycleTest, FocusAndQuitReachLiveComponents) {
    GameObject::Create("A")->AddComponent<Probe>();
    engine::World::Instance().QueueFocusChange(false);
    EXPECT_TRUE(EntriesEndingWith(".FocusLost").empty()) << "delivered in the next frame";
    Frame();
    EXPECT_EQ(EntriesEndingWith(".FocusLost"), Strings{"A.FocusLost"});
    engine::World::Instance().Quit();
    // Unlike the focus change, quitting is delivered inside the call, with no frame in between.
    EXPECT_EQ(EntriesEndingWith(".Quit"), Strings{"A.Quit"});
    EXPECT_TRUE(engine::World::Instance().quitRequested());
}

TEST_F(LifecycleTest, TemplateBuildsACloneThenWakesItInCreationOrder) {
    engine::Template prefab("Token", [](GameObject& root) {
        root.AddComponent<Probe>();
        GameObject* mark = GameObject::Create("Mark", &root);
        mark->AddComponent<Probe>();
        // Written as the last step of the builder. It comes first in the journal, so no hook runs
        // while the clone is still being put together and a hook can rely on finding it complete.
        Probe::Journal().push_back("built");
    });
    prefab.localPosition = {10, 20};
    prefab.localScale = {2, 2};
    GameObject* parent = GameObject::Create("Board");
    GameObject* clone = prefab.Instantiate(parent);
    EXPECT_EQ(clone->name(), "Token(Clone)");
    EXPECT_EQ(clone->parent(), parent);
    EXPECT_EQ(clone->transform().localPosition(), (engine::Vec2{10, 20}));
    EXPECT_EQ(clone->transform().localScale(), (engine::Vec2{2, 2}));
    // No "Token(Clone).ChildrenChanged" is expected for adding Mark: the root's Probe is not awake
    // yet during the build.
    EXPECT_EQ(journal(), (Strings{"built", "Token(Clone).Awake", "Token(Clone).OnEnable",
                                  "Mark.Awake", "Mark.OnEnable"}));
}

// A part that makes another clone as it wakes: that clone wakes in full at once, and the outer
// wake then goes on with the parts after it, each woken once.
TEST_F(LifecycleTest, ACloneMadeWhileAnotherWakesWakesNestedAndTheOuterOneGoesOn) {
    // Static because a class declared inside a function cannot use that function's ordinary local
    // variables, and Spawner needs this template.
    static const engine::Template inner("Inner", [](GameObject& root) {
        root.AddComponent<Probe>();
        GameObject::Create("InnerMark", &root)->AddComponent<Probe>();
    });
    class Spawner : public engine::Component {
      public:
        void Awake() override {
            Probe::Journal().push_back("spawning");
            // The clone is placed under the object that is still waking. The Probe ahead of
            // Spawner is already enabled, so it hears the new child before the clone wakes.
            inner.Instantiate(&gameObject());
        }
    };
    const engine::Template outer("Outer", [](GameObject& root) {
        root.AddComponent<Probe>();
        root.AddComponent<Spawner>();
        GameObject::Create("After", &root)->AddComponent<Probe>();
    });
    outer.Instantiate(nullptr);
    EXPECT_EQ(journal(), (Strings{"Outer(Clone).Awake", "Outer(Clone).OnEnable", "spawning",
                                  "Outer(Clone).ChildrenChanged", "Inner(Clone).Awake",
                                  "Inner(Clone).OnEnable", "InnerMark.Awake", "InnerMark.OnEnable",
                                  "After.Awake", "After.OnEnable"}));
}

TEST_F(LifecycleTest, SearchesSkipInactiveObjectsUnlessAsked) {
    GameObject* visible = GameObject::Create("Square");
    visible->SetTag("RedJail");
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetTag("RedJail");
    hidden->AddComponent<Probe>();
    // Hidden only after the tag and the Probe are in place, so each search below has a match that
    // it must either skip or, when asked, include.
    hidden->SetActive(false);

    EXPECT_EQ(engine::Find("Hidden"), nullptr);
    EXPECT_EQ(engine::World::Instance().Find("Hidden", true), hidden);
    EXPECT_EQ(engine::World::Instance().FindGameObjectsWithTag("RedJail"),
              std::vector<GameObject*>{visible});
    // The only Probe there is sits on the hidden object, so the same search gives nothing without
    // the flag and something with it.
    EXPECT_EQ(engine::FindObjectOfType<Probe>(), nullptr);
    EXPECT_NE(engine::FindObjectOfType<Probe>(true), nullptr);
}

}  // namespace
