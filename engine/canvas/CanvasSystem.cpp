/*
 * Turns queued input into calls on scene objects and keeps tint fades and layout groups moving.
 * Input waits in a queue until the input phase, where a press is raycast against the drawn
 * objects, climbs to the nearest object with an active handler, and is remembered until its
 * release. The raycast and the drawing walk must agree on order, one running front to back and the
 * other back to front. Work is held in lists of handles paired with flags that the world reads
 * through pointers, so a list and its flag have to change together.
 */
#include "engine/canvas/CanvasSystem.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/HorizontalLayoutGroup.h"
#include "engine/canvas/InputFieldBase.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/canvas/Selectable.h"
#include "engine/core/World.h"

namespace engine {

namespace {

// Active handlers on the object, as handles: a handler may destroy the others.
std::vector<Ref<Component>> HandlersOn(const GameObject& object) {
    std::vector<Ref<Component>> handlers;
    for (const auto& component : object.components()) {
        if (dynamic_cast<PointerHandler*>(component.get()) != nullptr &&
            !component->IsDestroyed() && component->isActiveAndEnabled()) {
            handlers.emplace_back(component.get());
        }
    }
    return handlers;
}

// The list is fixed before the first hook runs, so a handler added by a hook misses this event.
void Send(const std::vector<Ref<Component>>& handlers, const char* hookName,
          void (PointerHandler::*hook)(const PointerEventData&), Vec2 point) {
    PointerEventData event{point};
    for (const auto& handle : handlers) {
        Component* component = handle.get();
        // Checked again for each handler, because an earlier hook may have destroyed or disabled
        // this one since the list was made.
        if (component == nullptr || !component->isActiveAndEnabled()) {
            continue;
        }
        // PointerHandler is a base beside Component, not derived from it, so only a dynamic cast
        // can cross over; HandlersOn has already kept just the components for which it succeeds.
        auto* handler = dynamic_cast<PointerHandler*>(component);
        World::Guard(*component, hookName, [&] { (handler->*hook)(event); });
    }
}

// Visits drawn objects below `object` (included), parent first; root canvases found on the way
// are handed to `foundCanvas` instead of being entered when `deferCanvases` is set.
template <class Visit>
void VisitTree(GameObject& object, bool deferCanvases, std::vector<Canvas*>& foundCanvas,
               Visit& visit) {
    // Testing the object's own flag is enough: the walk comes down from a root, so an inactive
    // ancestor has already ended it.
    if (!object.activeSelf() || object.IsDestroyed()) {
        return;
    }
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        // A deferred canvas is listed even when disabled; the enabled test comes when it is later
        // entered without deferring. Canvases nested in it are then walked in place, and their
        // sortOrder plays no part.
        if (deferCanvases) {
            foundCanvas.push_back(canvas);
            return;
        }
        if (!canvas->enabled()) {
            return;
        }
    }
    visit(object);
    for (const auto& child : object.children()) {
        VisitTree(*child, deferCanvases, foundCanvas, visit);
    }
}

// Visits, back to front, the drawn objects under no canvas, which are drawn first, and hands back
// the root canvases (those under no canvas) in the order they are drawn after them.
template <class Visit>
std::vector<Canvas*> VisitObjectsUnderNoCanvas(Visit& visit) {
    std::vector<Canvas*> rootCanvases;
    for (Scene* scene : World::Instance().scenes().LoadedScenes()) {
        auto roots = scene->roots();
        for (const auto& root : roots) {
            VisitTree(*root, true, rootCanvases, visit);
        }
    }
    // Must be stable so that canvases of equal sortOrder keep scene and hierarchy order: orders 5,
    // 0, 5 become 0, 5, 5 with the first 5 still ahead of the second.
    std::stable_sort(rootCanvases.begin(), rootCanvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return rootCanvases;
}

// The object drawn last of those below `object` (included) that `holds` is true of, as VisitTree
// would visit them (passing over canvases when `skipCanvases` is set, as it defers them). The walk
// goes front to back and stops at the first it finds.
template <class Test>
GameObject* LastDrawnOf(GameObject& object, bool skipCanvases, Test& holds) {
    if (!object.activeSelf() || object.IsDestroyed()) {
        return nullptr;
    }
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        if (skipCanvases || !canvas->enabled()) {
            return nullptr;
        }
    }
    // Exact reverse of VisitTree: later siblings first, and the object itself after its children,
    // since a parent is drawn beneath them. For a parent P with children A and B, drawing goes P,
    // A, B and this goes B, A, P.
    const auto& children = object.children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (GameObject* found = LastDrawnOf(**child, skipCanvases, holds)) {
            return found;
        }
    }
    return holds(object) ? &object : nullptr;
}

}  // namespace

CanvasSystem& CanvasSystem::Get() {
    static CanvasSystem system;
    return system;
}

// The callbacks capture this and the world keeps the flags' addresses, which holds because the one
// instance is a function static that never moves.
CanvasSystem::CanvasSystem() {
    World::Phases phases;
    phases.input = [this] { Dispatch(); };
    phases.tweens = [this] { AdvanceFades(); };
    phases.endOfFrame = [this] { RunLayout(); };
    phases.reset = [this] { Reset(); };
    phases.work = {&hasInput_, &hasFades_, &hasLayoutGroups_};
    World::Instance().AddSystem("canvas", std::move(phases));
}

void CanvasSystem::Reset() {
    ClearInput();
    pressed_ = nullptr;
    selected_ = nullptr;
    focused_ = nullptr;
    layoutGroups_.clear();
    fading_.clear();
    hasFades_ = false;
    hasLayoutGroups_ = false;
}

// Leaves pressed_ alone, so a press already delivered can still get its release; Reset clears that
// separately.
void CanvasSystem::ClearInput() {
    queue_.clear();
    keyDowns_.clear();
    hasInput_ = false;
}

// The frame is compared because entries from the previous frame stay in the list until Dispatch
// removes them.
bool CanvasSystem::KeyWentDownThisFrame(KeyCode key) const {
    uint64_t frame = Time::frameCount();
    return std::any_of(keyDowns_.begin(), keyDowns_.end(),
                       [&](const auto& down) { return down.first == key && down.second == frame; });
}

void CanvasSystem::ForEachDrawnObject(const std::function<void(GameObject&)>& visit) const {
    std::vector<Canvas*> none;
    for (Canvas* canvas : VisitObjectsUnderNoCanvas(visit)) {
        VisitTree(canvas->gameObject(), false, none, visit);
    }
}

GameObject* CanvasSystem::Raycast(Vec2 point) const {
    // The topmost is the last drawn that is hit, so the objects are looked at front to back, the
    // root canvases' first (they are drawn after those under no canvas), up to the first hit.
    auto hit = [&](const GameObject& object) {
        return std::any_of(
            object.components().begin(), object.components().end(), [&](const auto& component) {
                // One matching graphic is enough for the object to be hit. Whether the object is
                // active and its canvases enabled is settled by LastDrawnOf before this test runs.
                const auto* graphic = detail::As<Graphic>(component.get());
                return graphic != nullptr && !graphic->IsDestroyed() && graphic->raycastTarget &&
                       graphic->enabled() && graphic->ContainsWorldPoint(point);
            });
    };
    // Only the sorted canvas list is wanted here, so the objects under no canvas are visited to no
    // effect and tested further down.
    auto nothing = [](GameObject&) {};
    std::vector<Canvas*> rootCanvases = VisitObjectsUnderNoCanvas(nothing);
    for (auto canvas = rootCanvases.rbegin(); canvas != rootCanvases.rend(); ++canvas) {
        if (GameObject* found = LastDrawnOf((*canvas)->gameObject(), false, hit)) {
            return found;
        }
    }
    // Reached only when no root canvas was hit. Scenes and roots are taken in reverse, and
    // canvases are skipped because they have had their turn.
    std::vector<Scene*> scenes = World::Instance().scenes().LoadedScenes();
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene) {
        const auto& roots = (*scene)->roots();
        for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
            if (GameObject* found = LastDrawnOf(**root, true, hit)) {
                return found;
            }
        }
    }
    return nullptr;
}

// An object whose handlers are all disabled is passed over, so the press goes on to its parent. A
// null hit gives null.
GameObject* CanvasSystem::HandlerObject(GameObject* hit) {
    for (GameObject* object = hit; object != nullptr; object = object->parent()) {
        if (!HandlersOn(*object).empty()) {
            return object;
        }
    }
    return nullptr;
}

void CanvasSystem::SetSelected(Selectable* selectable) {
    Selectable* previous = selected_.get();
    if (previous == selectable) {
        return;
    }
    // Stored before the old selectable refreshes its tint, so that a look at selected() during the
    // refresh finds the new value.
    selected_ = selectable;
    if (previous != nullptr) {
        previous->RefreshTint(false);
    }
}

void CanvasSystem::AddLayoutGroup(HorizontalLayoutGroup& group) {
    layoutGroups_.emplace_back(&group);
    hasLayoutGroups_ = true;
}

void CanvasSystem::RemoveLayoutGroup(HorizontalLayoutGroup& group) {
    // Also sweeps out handles whose group is gone, so the flag below does not stay set for dead
    // entries.
    std::erase_if(layoutGroups_, [&](const Ref<HorizontalLayoutGroup>& ref) {
        return !ref || ref.get() == &group;
    });
    hasLayoutGroups_ = !layoutGroups_.empty();
}

void CanvasSystem::RunLayout() {
    // Iterates over a copy, as laying out may enable or disable groups and so change the list.
    auto groups = layoutGroups_;
    for (const auto& handle : groups) {
        if (HorizontalLayoutGroup* group = handle.get(); group && group->isActiveAndEnabled()) {
            group->SetLayoutHorizontal();
        }
    }
}

void CanvasSystem::StartTintFade(Graphic& graphic) {
    // Each graphic is listed once; a second entry would advance its fade twice per frame and
    // finish it in half the time.
    if (std::none_of(fading_.begin(), fading_.end(),
                     [&](const Ref<Graphic>& ref) { return ref.get() == &graphic; })) {
        fading_.emplace_back(&graphic);
        hasFades_ = true;
    }
}

void CanvasSystem::AdvanceFades() {
    float delta = Time::unscaledDeltaTime();
    auto fading = fading_;
    for (const auto& handle : fading) {
        if (Graphic* graphic = handle.get()) {
            graphic->AdvanceTintFade(delta);
        }
    }
    // Finished fades are judged by the graphic's present state, so one restarted during the loop
    // stays listed.
    std::erase_if(fading_, [](const Ref<Graphic>& ref) { return !ref || !ref->isFadingTint(); });
    hasFades_ = !fading_.empty();
}

void CanvasSystem::Dispatch() {
    uint64_t frame = Time::frameCount();
    // A key handled in frame 10 is kept as (key, 10) and dropped here in frame 11. The flag stays
    // set while such entries remain, so that the phase runs again to drop them.
    std::erase_if(keyDowns_, [frame](const auto& down) { return down.second != frame; });
    if (!queue_.empty()) {
        DispatchQueued();
    }
    hasInput_ = !queue_.empty() || !keyDowns_.empty();
}

void CanvasSystem::DispatchQueued() {
    // Positions are brought up to date first, so that raycasts hit objects where layout puts them.
    RunLayout();
    // The batch is taken out before dispatch: input queued by a handler waits for the next
    // dispatch instead of growing the list being iterated.
    auto events = std::move(queue_);
    queue_.clear();
    for (const InputEvent& event : events) {
        switch (event.kind) {
            case InputEvent::Kind::PointerDown:
                PointerDown(event.point);
                break;
            case InputEvent::Kind::PointerUp:
                PointerUp(event.point);
                break;
            case InputEvent::Kind::Key:
                KeyDown(event.key);
                break;
            case InputEvent::Kind::Text:
                // Focus is looked up for each event, since an earlier one in the batch may have
                // moved it; text with no focused field is dropped.
                if (InputFieldBase* field = focused()) {
                    field->TypeText(event.text);
                }
                break;
        }
    }
}

void CanvasSystem::PointerDown(Vec2 point) {
    GameObject* handler = HandlerObject(Raycast(point));
    InputFieldBase* field = focused();
    // A press on the focused field itself keeps the edit going; a press anywhere else, empty space
    // included, ends it before any handler hears of the press.
    if (field != nullptr && &field->gameObject() != handler) {
        field->DeactivateInputField();
    }
    pressed_ = handler;
    if (handler == nullptr) {
        SetSelected(nullptr);
        return;
    }
    // With a selectable on the object the selection is left as it is here; otherwise it is cleared
    // before the handlers run.
    if (handler->GetComponent<Selectable>() == nullptr) {
        SetSelected(nullptr);
    }
    Send(HandlersOn(*handler), "OnPointerDown", &PointerHandler::OnPointerDown, point);
}

void CanvasSystem::PointerUp(Vec2 point) {
    GameObject* down = pressed_.get();
    // Cleared before any hook runs, so one press gets at most one release, and an up without a
    // down does nothing.
    pressed_ = nullptr;
    if (down == nullptr) {
        return;
    }
    auto handlers = HandlersOn(*down);
    Send(handlers, "OnPointerUp", &PointerHandler::OnPointerUp, point);
    // The raycast comes after the up hooks and sees what they changed. Sliding off the object
    // still sends the up but no click, while sliding between two children of the same handler
    // object still clicks.
    if (HandlerObject(Raycast(point)) == down) {
        Send(handlers, "OnPointerClick", &PointerHandler::OnPointerClick, point);
    }
}

void CanvasSystem::KeyDown(KeyCode key) {
    // Recorded first, so that KeyDownThisFrame is already true for the field's listeners and those
    // of keyPressed.
    keyDowns_.emplace_back(key, Time::frameCount());
    if (InputFieldBase* field = focused()) {
        if (key == KeyCode::Backspace) {
            field->Backspace();
        } else if (key == KeyCode::Return) {
            field->DeactivateInputField();
        }
    }
    // Raised for every key, including those the focused field has just acted on.
    keyPressed.Invoke(key);
}

}  // namespace engine
