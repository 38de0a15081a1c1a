/*
 * Turns presses, interactability and selection into one state and fades the target graphic to that
 * state's colour. The press flag lives here, while the selection is a single pointer held by
 * CanvasSystem, so selecting one element replaces another. State is computed on demand, so code
 * that changes an input must call RefreshTint afterwards for it to show.
 */
#include "engine/canvas/Selectable.h"

#include "engine/canvas/CanvasSystem.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) {
        return;
    }
    interactable_ = interactable;
    if (!interactable) {
        // Drops a press in progress, so that becoming interactable again before the release does
        // not show Pressed.
        pointerDown_ = false;
    }
    RefreshTint(false);
}

// The order sets the priority: Disabled hides a press, and a press hides the selection.
// Highlighted is not produced here.
SelectionState Selectable::currentState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (pointerDown_) {
        return SelectionState::Pressed;
    }
    return isSelected() ? SelectionState::Selected : SelectionState::Normal;
}

bool Selectable::isSelected() const {
    return CanvasSystem::Get().selected() == this;
}

void Selectable::Select() {
    CanvasSystem::Get().SetSelected(this);
}

Color Selectable::StateColor(SelectionState state) const {
    switch (state) {
        case SelectionState::Normal:
            return colors.normalColor;
        case SelectionState::Highlighted:
            return colors.highlightedColor;
        case SelectionState::Pressed:
            return colors.pressedColor;
        case SelectionState::Selected:
            return colors.selectedColor;
        case SelectionState::Disabled:
            return colors.disabledColor;
    }
    return colors.normalColor;
}

void Selectable::RefreshTint(bool instant) {
    if (Graphic* graphic = targetGraphic.get()) {
        Color target = (StateColor(currentState()) * colors.colorMultiplier).Clamped();
        graphic->CrossFadeTint(target, instant ? 0.0f : colors.fadeDuration);
    }
}

void Selectable::Awake() {
    // A graphic assigned before Awake is kept.
    if (!targetGraphic) {
        targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    RefreshTint(true);
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    // Clears the selection only when it is this one, so switching off one element leaves another's
    // selection alone.
    if (isSelected()) {
        CanvasSystem::Get().SetSelected(nullptr);
    }
    // A selectable that is switched off lays no tint over its graphic.
    if (Graphic* graphic = targetGraphic.get()) {
        graphic->CrossFadeTint(Color::White(), 0.0f);
    }
}

void Selectable::OnPointerDown(const PointerEventData& /*event*/) {
    if (!IsInteractable()) {
        return;
    }
    pointerDown_ = true;
    Select();
    RefreshTint(false);
}

void Selectable::OnPointerUp(const PointerEventData& /*event*/) {
    // A press that was ignored, or dropped by disabling, needs no new tint on release.
    if (!pointerDown_) {
        return;
    }
    pointerDown_ = false;
    RefreshTint(false);
}

}  // namespace engine
