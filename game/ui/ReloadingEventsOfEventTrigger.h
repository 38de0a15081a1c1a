#pragma once

#include <functional>

#include "engine/canvas/PointerEventTable.h"

namespace game {

// Adds entries to pointer-event tables from code.
class ReloadingEventsOfEventTrigger {
  public:
    ReloadingEventsOfEventTrigger() = delete;

    // Appends an entry of `triggerType` whose one handler is `actionToBeInvoked`; the existing
    // entries stay.
    static void AddEventToEventTrigger(engine::PointerEventTable& eventTrigger,
                                       engine::PointerEventKind triggerType,
                                       std::function<void()> actionToBeInvoked);
    // The same with a receiver's operation: the entry does nothing once the receiver is gone.
    template <class R>
    static void AddEventToEventTrigger(engine::PointerEventTable& eventTrigger,
                                       engine::PointerEventKind triggerType, R* receiver,
                                       void (R::*operation)()) {
        eventTrigger.AddEntry(triggerType, receiver, operation);
    }
};

}  // namespace game
