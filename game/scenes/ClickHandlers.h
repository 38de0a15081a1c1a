#pragma once

#include "engine/canvas/Button.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

// Raises the button's click event as a tap would, whether or not it takes taps right now.
inline void InvokeClickHandlers(const engine::Ref<engine::Button>& button) {
    if (button) {
        button->onClick.Invoke();
    }
}

// Shown on screen: the object and all its parents active. A missing object is not shown.
inline bool IsActiveInScene(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

}  // namespace game
