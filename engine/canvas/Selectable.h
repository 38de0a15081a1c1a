#pragma once

#include "engine/canvas/ColorBlock.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/PointerHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

// Base of the interactive elements. It tints its target graphic by state (colour × multiplier,
// faded over fadeDuration of real time, so it works while the game is frozen). A
// non-interactable selectable still takes the presses that reach it, and ignores them.
// The last selectable pressed is the selected one until a press lands elsewhere.
class Selectable : public Component, public PointerHandler {
  public:
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // the own object's graphic when left unset

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

    SelectionState currentState() const;
    bool isSelected() const;
    bool isPressed() const { return pointerDown_; }
    // Makes this the selected selectable.
    void Select();

    // Re-applies the tint of the current state (after changing `colors`, for example).
    void RefreshTint(bool instant);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

  protected:
    Selectable() = default;
    Color StateColor(SelectionState state) const;

  private:
    bool interactable_ = true;
    bool pointerDown_ = false;
};

}  // namespace engine
