#pragma once

#include "engine/core/Vec2.h"

namespace engine {

struct PointerEventData {
    Vec2 position{};  // canvas units
};

// A component that takes pointer presses. A press goes to the topmost raycast target under the
// pointer and from there to the nearest object up the hierarchy that has an active, enabled
// handler; every active handler on that object receives it, and it goes no further.
// Down and up go to the object that took the down; click follows an up over that same object.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(const PointerEventData& /*event*/) {}
    virtual void OnPointerUp(const PointerEventData& /*event*/) {}
    virtual void OnPointerClick(const PointerEventData& /*event*/) {}
};

}  // namespace engine
