/*
 * Sends taps, presses, keys and focus changes through the engine's input queue and checks which
 * component hears them. A test builds a small tree of canvases and image panels, queues input, and
 * runs a frame, in which the input is dispatched. The graphic drawn last under the point is hit,
 * and the press goes from there up the hierarchy to the nearest handler. Button clicks end up in
 * one shared list of labels, so both the receiver and the order can be compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/PointerEventTable.h"

using engine::Button;
using engine::Canvas;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Input;
using engine::PointerEventKind;
using engine::PointerEventTable;
using engine::SelectionState;
using engine::Vec2;

namespace {

class PointerDispatchTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = MakeCanvas("Canvas", 0);
    }

    GameObject* MakeCanvas(const char* name, int sortOrder) {
        GameObject* object = GameObject::Create(name);
        // Among root canvases a higher number is drawn later and so takes the pointer first.
        object->AddComponent<Canvas>()->sortOrder = sortOrder;
        return object;
    }

    // A 200 × 200 image centred at `centre` (canvas units) under `parent`.
    GameObject* Panel(const char* name, GameObject* parent, Vec2 centre = {540, 960}) {
        // With the default centre the panel covers x from 440 to 640 and y from 860 to 1060, so
        // panels made without a centre all lie on top of each other at (540, 960).
        GameObject* object = GameObject::Create(name, parent);
        object->transform().SetSizeDelta({200, 200});
        object->transform().SetPosition(centre);
        object->AddComponent<Image>();
        return object;
    }

    Button* CountingButton(GameObject* object, const std::string& label) {
        auto* button = object->AddComponent<Button>();
        // The label is captured by value because the listener outlives this call; the fixture is
        // captured as `this`, as the clicks are collected there.
        button->onClick.AddListener([this, label] { clicks.push_back(label); });
        return button;
    }

    // A tap is only queued; without the frame no handler would have run yet.
    void TapAt(Vec2 point) {
        Input::Tap(point);
        Frame();
    }

    // Points into the current world, so a test that resets the world has to make a new canvas and
    // set this again.
    GameObject* canvas = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(PointerDispatchTest, TapGoesToTheTopmostGraphic) {
    CountingButton(Panel("Back", canvas), "Back");
    CountingButton(Panel("Front", canvas), "Front");
    TapAt({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front"}));

    // Both panels cover the same square, so only sibling order decides; as first sibling, Front is
    // drawn under Back.
    canvas->FindChild("Front")->SetAsFirstSibling();
    TapAt({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Front", "Back"}));

    TapAt({100, 100});  // nothing there
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(PointerDispatchTest, PressBubblesToTheNearestHandlerUpTheHierarchy) {
    GameObject* button = Panel("Button", canvas);
    CountingButton(button, "Button");
    GameObject* label = Panel("Label", button);
    // Icon is hit first, being the deepest child. Neither it nor Label has a handler, so the press
    // climbs two levels to Button.
    Panel("Icon", label);
    TapAt({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
}

TEST_F(PointerDispatchTest, WhatCanAndCannotTakeAPress) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*change)(GameObject& front);
        // Labels of the buttons clicked; an empty list means that nobody was, not even a button
        // further up or behind.
        std::vector<std::string> expected;
    };
    // Two outcomes are kept apart here: a Front that is not hit lets the tap through to Back,
    // while a Front that is hit but has no working handler passes it up to Parent. A button that
    // is merely non-interactable does neither and keeps the press.
    const Case cases[] = {
        {"interactable front button", [](GameObject&) {}, {"Front"}},
        {"non-interactable button swallows the press",
         [](GameObject& f) { f.GetComponent<Button>()->SetInteractable(false); },
         {}},
        {"disabled button component passes the press up",
         [](GameObject& f) { f.GetComponent<Button>()->SetEnabled(false); },
         {"Parent"}},
        {"inactive object is not hit", [](GameObject& f) { f.SetActive(false); }, {"Back"}},
        {"graphic that is no raycast target is not hit",
         [](GameObject& f) { f.GetComponent<Image>()->raycastTarget = false; },
         {"Back"}},
        {"disabled graphic is not hit",
         [](GameObject& f) { f.GetComponent<Image>()->SetEnabled(false); },
         {"Back"}},
        {"fully transparent graphic still takes the press",
         [](GameObject& f) { f.GetComponent<Image>()->color.a = 0.0f; },
         {"Front"}},
        {"element scaled to nothing covers no point",
         [](GameObject& f) {
             f.transform().SetLocalScale({0, 0});
         },
         {"Back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the objects of the previous case, the fixture's canvas among them, so the tree
        // is built afresh below.
        engine::World::Reset();
        clicks.clear();
        canvas = MakeCanvas("Canvas", 0);
        CountingButton(Panel("Back", canvas), "Back");
        // Has a button but no image, so it cannot be hit itself and gets a press only by way of
        // its child. That is why Back, not Parent, is clicked once Front is out of the way.
        GameObject* parent = GameObject::Create("Parent", canvas);
        CountingButton(parent, "Parent");
        GameObject* front = Panel("Front", parent);
        CountingButton(front, "Front");
        c.change(*front);
        TapAt({540, 960});
        EXPECT_EQ(clicks, c.expected);
    }
}

TEST_F(PointerDispatchTest, CanvasesStackBySortOrderAndADisabledCanvasTakesNothing) {
    canvas->GetComponent<Canvas>()->sortOrder = 10;
    CountingButton(Panel("Above", canvas), "Above");
    // Later in the hierarchy, but a lower sort order: drawn below.
    GameObject* lower = MakeCanvas("Lower", 5);
    CountingButton(Panel("Below", lower), "Below");
    TapAt({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above"}));

    // With the upper canvas out, the same tap reaches the lower one, which had been covered rather
    // than deaf.
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    TapAt({540, 960});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Above", "Below"}));
}

// The raycast answers the graphic drawn last under the point: objects under no canvas first, then
// the root canvases (those under no canvas) by sort order, ties in hierarchy order; each parent
// before its children, children in sibling order, an enabled nested canvas in its place and a
// disabled one not at all.
struct StackedPanels {
    GameObject* first;   // a root canvas below a plain object, with the panel "Earlier"
    GameObject* second;  // a root canvas of the same sort order after it, with the panel "Later"
    GameObject* later;   // holds the panel "Child", then the nested canvas "Nested" with a panel
    GameObject* child;
    GameObject* nested;
};

TEST_F(PointerDispatchTest, ARaycastFindsWhatIsDrawnLastUnderThePoint) {
    struct Case {
        const char* what;
        void (*change)(const StackedPanels& panels);
        const char* expected;
    };
    // The cases peel the stack from the top: InNested, then Child, then Later, then Earlier, then
    // Loose. In the sort order case, First goes from 0 to 1 and so passes Second, which stays at
    // 0.
    const Case cases[] = {
        {"the nested canvas is drawn after its siblings", [](const StackedPanels&) {}, "InNested"},
        {"a disabled nested canvas takes nothing",
         [](const StackedPanels& p) { p.nested->GetComponent<Canvas>()->SetEnabled(false); },
         "Child"},
        {"a child is drawn over its parent",
         [](const StackedPanels& p) { p.nested->SetActive(false); }, "Child"},
        {"the parent once its children are gone",
         [](const StackedPanels& p) {
             p.nested->SetActive(false);
             p.child->SetActive(false);
         },
         "Later"},
        {"of two root canvases of one sort order the later in the hierarchy",
         [](const StackedPanels& p) { p.later->SetActive(false); }, "Earlier"},
        {"a higher sort order is drawn later",
         [](const StackedPanels& p) { p.first->GetComponent<Canvas>()->sortOrder = 1; }, "Earlier"},
        {"what is under no canvas is drawn before every canvas",
         [](const StackedPanels& p) {
             p.first->SetActive(false);
             p.second->SetActive(false);
         },
         "Loose"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World::Reset();
        // Carries no canvas, which makes "Loose" a graphic under no canvas and still leaves
        // "First" a root canvas.
        GameObject* root = GameObject::Create("Root");
        Panel("Loose", root);
        StackedPanels panels{};
        panels.first = MakeCanvas("First", 0);
        panels.first->SetParent(root);
        Panel("Earlier", panels.first);
        // Stays at the top level and is made after Root, so with equal sort orders it comes later
        // in the hierarchy than First.
        panels.second = MakeCanvas("Second", 0);
        panels.later = Panel("Later", panels.second);
        panels.child = Panel("Child", panels.later);
        panels.nested = MakeCanvas("Nested", 0);
        // Becoming a child of a panel is what makes this canvas a nested one; it is added after
        // "Child" and so is drawn over it.
        panels.nested->SetParent(panels.later);
        Panel("InNested", panels.nested);
        c.change(panels);
        // Asks the canvas system directly, with no input queued and no frame run.
        GameObject* hit = engine::CanvasSystem::Get().Raycast({540, 960});
        // Ends the test on a miss, since the name is read through this pointer next.
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), c.expected);
        EXPECT_EQ(engine::CanvasSystem::Get().Raycast({100, 100}), nullptr);
    }
}

TEST_F(PointerDispatchTest, ClickNeedsDownAndUpOnTheSameElement) {
    CountingButton(Panel("Left", canvas, {300, 960}), "Left");
    CountingButton(Panel("Right", canvas, {800, 960}), "Right");
    // Left covers x from 200 to 400 and Right from 700 to 900, so the press and the release fall
    // on different buttons and neither is clicked.
    Input::PointerDown({300, 960});
    Input::PointerUp({800, 960});
    Frame();
    EXPECT_TRUE(clicks.empty());

    Input::PointerDown({300, 960});
    // The press gets a frame of its own: it must not click by itself, and it must be remembered
    // until the release comes in a later frame.
    Frame();
    EXPECT_TRUE(clicks.empty());
    // Not the point of the press, but still inside Left: what counts is the element, not the exact
    // place.
    Input::PointerUp({310, 950});
    Frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left"}));
}

TEST_F(PointerDispatchTest, PointerEventTableReceivesDownUpAndClickByKind) {
    GameObject* panel = Panel("Panel", canvas);
    auto* table = panel->AddComponent<PointerEventTable>();
    std::vector<std::string> seen;
    // Added first on purpose: the kind decides when an entry runs, and the order of adding matters
    // only among entries of one kind.
    table->AddEntry(PointerEventKind::PointerUp, [&] { seen.push_back("up"); });
    table->AddEntry(PointerEventKind::PointerDown, [&] { seen.push_back("down 1"); });
    table->AddEntry(PointerEventKind::PointerClick, [&] { seen.push_back("click"); });
    table->AddEntry(PointerEventKind::PointerDown, [&] { seen.push_back("down 2"); });

    Input::PointerDown({540, 960});
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"down 1", "down 2"}));
    Input::PointerUp({0, 0});  // released elsewhere: up, but no click
    Frame();
    EXPECT_EQ(seen, (std::vector<std::string>{"down 1", "down 2", "up"}));
    // Adds both downs, an up and a click to the list; the click comes last, after the up.
    TapAt({540, 960});
    EXPECT_EQ(seen.back(), "click");
}

// A component rather than a plain counter, so that a table entry can be tied to a receiver that
// may be destroyed.
class PressCounter : public engine::Component {
  public:
    void Count() { ++presses; }
    int presses = 0;
};

TEST_F(PointerDispatchTest, ATableEntryOfAReceiverGoesQuietOnceTheReceiverIsDestroyed) {
    GameObject* panel = Panel("Panel", canvas);
    auto* table = panel->AddComponent<PointerEventTable>();
    auto* counter = GameObject::Create("Counter")->AddComponent<PressCounter>();
    auto* staying = GameObject::Create("Staying")->AddComponent<PressCounter>();
    table->AddEntry(PointerEventKind::PointerDown, counter, &PressCounter::Count);
    table->AddEntry(PointerEventKind::PointerDown, staying, &PressCounter::Count);
    TapAt({540, 960});
    EXPECT_EQ(counter->presses, 1);
    // Destroyed at once, without waiting for a frame, so the next tap already finds the receiver
    // gone. `counter` dangles from here on, and only the other one is looked at.
    engine::World::Instance().DestroyImmediate(&counter->gameObject());
    TapAt({540, 960});
    // One press from each tap: the entry after the dead one still runs.
    EXPECT_EQ(staying->presses, 2);
}

TEST_F(PointerDispatchTest, TableBesideANonInteractableButtonStillReacts) {
    GameObject* panel = Panel("Panel", canvas);
    // Button and table sit on the same object; the button takes the press without a click, and
    // that must not keep it from the table.
    CountingButton(panel, "Button")->SetInteractable(false);
    int downs = 0;
    panel->AddComponent<PointerEventTable>()->AddEntry(PointerEventKind::PointerDown,
                                                       [&] { ++downs; });
    TapAt({540, 960});
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerDispatchTest, TapObjectTapsTheCentreOfARotatedScaledElement) {
    GameObject* holder = GameObject::Create("Holder", canvas);
    holder->transform().SetAnchoredPosition({-200, 300});
    holder->transform().SetLocalRotation(45);
    holder->transform().SetLocalScale({0.5f, 0.5f});
    GameObject* target = Panel("Target", holder);
    target->transform().SetAnchoredPosition({100, 0});
    // Moves the pivot to a corner, so the element's centre is no longer at its position: it lies
    // (100, 100) away in local units. Halved and turned by the holder, that is about 70.7 canvas
    // units, so a tap at the position itself would only touch the corner.
    target->transform().SetPivot({0, 0});
    CountingButton(target, "Target");
    Input::TapObject(*target);
    Frame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Target"}));
}

TEST_F(PointerDispatchTest, ButtonTintsFollowItsStateInRealTime) {
    GameObject* panel = Panel("Panel", canvas);
    auto* button = CountingButton(panel, "Button");
    button->colors.pressedColor = {0.5f, 0.5f, 0.5f, 1.0f};
    button->colors.disabledColor = {1.0f, 0.0f, 0.0f, 0.5f};
    button->colors.colorMultiplier = 2.0f;
    button->colors.fadeDuration = 0.1f;
    auto* image = panel->GetComponent<Image>();
    engine::Time::SetTimeScale(0.0f);  // tints must fade while the game is frozen

    Input::PointerDown({540, 960});
    Frame();
    EXPECT_EQ(button->currentState(), SelectionState::Pressed);
    // Outlasts the fade of 0.1 s, so the tint has reached its target. The pointer is still down,
    // which keeps the button pressed.
    RunSeconds(0.2);
    EXPECT_EQ(image->tint(), (Color{1.0f, 1.0f, 1.0f, 1.0f}));  // 0.5 × 2, clamped at 1

    button->SetInteractable(false);
    // The state changes at once, before any frame; only the tint takes time to follow.
    EXPECT_EQ(button->currentState(), SelectionState::Disabled);
    // Half the fade, so the tint must still be on its way.
    Frame(0.05);
    EXPECT_TRUE(image->isFadingTint());
    RunSeconds(0.2);
    // The multiplier applies to alpha as well: 0.5 × 2 = 1, while red, 1 × 2, is clamped to 1.
    EXPECT_EQ(image->tint(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(image->drawColor(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
}

TEST_F(PointerDispatchTest, BackKeyIsDownDuringOneFrameOnly) {
    class BackWatcher : public engine::Component {
      public:
        // Counts the frames in which the key reads as down, so a key held over into a second frame
        // would give 2.
        void Update() override { downs += Input::GetKeyDown(engine::KeyCode::Escape) ? 1 : 0; }
        int downs = 0;
    };
    auto* watcher = GameObject::Create("Watcher")->AddComponent<BackWatcher>();
    Frame();
    Input::BackKey();
    Frame();
    EXPECT_EQ(watcher->downs, 1);
    // Asked between frames, the key still reads as down; it is the next frame that clears it.
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    Frame();
    EXPECT_EQ(watcher->downs, 1);
    EXPECT_FALSE(Input::GetKeyDown(engine::KeyCode::Escape));
}

TEST_F(PointerDispatchTest, AKeyPressIsAnnouncedInTheInputPhaseInTimeToWakeAnIdleUpdate) {
    // Takes part in Update only after hearing a key.
    class KeySleeper : public engine::Component {
      public:
        // Idle from the start, so the two frames before the key bring no update.
        void Awake() override { SetPhasesIdle(kUpdatePhase, true); }
        void Heard(engine::KeyCode key) {
            heard.push_back(key);
            // Runs in the input phase, before the updates of the same frame, so the wake-up takes
            // effect in that frame and not one later.
            SetPhasesIdle(kUpdatePhase, false);
        }
        void Update() override {
            // Goes back to sleep first, so one key gives exactly one update.
            SetPhasesIdle(kUpdatePhase, true);
            ++updates;
            sawEscape = Input::GetKeyDown(engine::KeyCode::Escape);
        }
        std::vector<engine::KeyCode> heard;
        int updates = 0;
        bool sawEscape = false;
    };
    auto* sleeper = GameObject::Create("Sleeper")->AddComponent<KeySleeper>();
    Input::KeyPressed().AddListener(sleeper, &KeySleeper::Heard);
    Frame();
    Frame();
    EXPECT_EQ(sleeper->updates, 0);
    Input::BackKey();
    EXPECT_TRUE(sleeper->heard.empty()) << "announced only as the frame handles it";
    Frame();
    EXPECT_EQ(sleeper->heard, std::vector<engine::KeyCode>{engine::KeyCode::Escape});
    EXPECT_EQ(sleeper->updates, 1);
    EXPECT_TRUE(sleeper->sawEscape);
    Frame();
    EXPECT_EQ(sleeper->updates, 1);
    Input::Key(engine::KeyCode::Return);
    Frame();
    EXPECT_EQ(sleeper->heard.size(), 2u);
    EXPECT_EQ(sleeper->updates, 2);
    // The second wake-up came from Return, so Escape must not linger from the earlier frame.
    EXPECT_FALSE(sleeper->sawEscape);
}

TEST_F(PointerDispatchTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
    GameObject* panel = Panel("Panel", canvas);
    panel->AddComponent<Button>()->onClick.AddListener([] { throw std::runtime_error("boom"); });
    int downs = 0;
    // Listens on the same object as the throwing button, so this count stays 0 if the exception
    // cuts the dispatch short.
    panel->AddComponent<PointerEventTable>()->AddEntry(PointerEventKind::PointerClick,
                                                       [&] { ++downs; });
    TapAt({540, 960});
    EXPECT_EQ(downs, 1);
    EXPECT_TRUE(Logged("boom", engine::LogLevel::Error));
}

TEST_F(PointerDispatchTest, FocusChangesReachComponents) {
    class FocusWatcher : public engine::Component {
      public:
        void OnApplicationFocus(bool hasFocus) override { seen.push_back(hasFocus); }
        std::vector<bool> seen;
    };
    auto* watcher = GameObject::Create("Watcher")->AddComponent<FocusWatcher>();
    // Both changes are queued before one frame and must arrive separately and in order, not merged
    // into the final state.
    Input::FocusChange(false);
    Input::FocusChange(true);
    Frame();
    EXPECT_EQ(watcher->seen, (std::vector<bool>{false, true}));
}

TEST_F(PointerDispatchTest, InputQueuedBeforeAResetIsDropped) {
    CountingButton(Panel("Panel", canvas), "Panel");
    Input::Tap({540, 960});
    engine::World::Reset();
    canvas = MakeCanvas("Canvas", 0);
    // Put at the very place of the queued tap, so a tap that outlived the reset would show up as
    // "Fresh".
    CountingButton(Panel("Panel", canvas), "Fresh");
    Frame();
    EXPECT_TRUE(clicks.empty());
}

}  // namespace
