/*
 * Stores the on/off state and mirrors it in the graphic before listeners run, so a listener
 * already reads the new value from isOn().
 */
#include "engine/canvas/Toggle.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) {
        return;
    }
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowGraphic();
}

// Brings the graphic in line with the initial state, which no setter has applied.
void Toggle::Start() {
    ShowGraphic();
}

void Toggle::OnPointerClick(const PointerEventData& /*event*/) {
    if (IsInteractable()) {
        SetIsOn(!isOn_);
    }
}

void Toggle::ShowGraphic() {
    if (Graphic* mark = graphic.get()) {
        mark->SetEnabled(isOn_);
    }
}

}  // namespace engine
