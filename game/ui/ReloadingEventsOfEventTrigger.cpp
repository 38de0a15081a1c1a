/*
 * Passes the action on to the table as an rvalue, since this function's own copy is finished with.
 */
#include "game/ui/ReloadingEventsOfEventTrigger.h"

namespace game {

void ReloadingEventsOfEventTrigger::AddEventToEventTrigger(
    engine::PointerEventTable& eventTrigger, engine::PointerEventKind triggerType,
    std::function<void()> actionToBeInvoked) {
    eventTrigger.AddEntry(triggerType, std::move(actionToBeInvoked));
}

}  // namespace game
