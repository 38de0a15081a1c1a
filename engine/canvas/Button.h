#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/core/Event.h"

namespace engine {

// Raises onClick on a tap (down then up on it) while interactable.
class Button : public Selectable {
  public:
    Event<> onClick;

    void OnPointerClick(const PointerEventData& event) override;
};

}  // namespace engine
