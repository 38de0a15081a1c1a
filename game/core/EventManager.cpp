/*
 * Raises events on the bus instance and creates its two maps on first need. Both overloads fetch
 * the live instance, look up the key and invoke its listeners before returning; without a bus they
 * log an error and do nothing.
 */
#include "game/core/EventManager.h"

namespace game {

void EventManager::Awake() {
    if (EventManager* bus = Instance()) {
        bus->Init();
    }
}

void EventManager::Init() {
    // An existing map is kept, since emplacing again would drop its listeners; this makes repeated
    // calls harmless.
    if (!eventDictionary) {
        eventDictionary.emplace();
    }
    if (!gameProgressEvents) {
        gameProgressEvents.emplace();
    }
}

EventManager* EventManager::LiveInstanceOrReport(const char* operation) {
    EventManager* bus = Instance();
    if (bus == nullptr) {
        engine::LogError(std::string("Cannot ") + operation + ": the event bus is gone");
        return nullptr;
    }
    bus->Init();
    return bus;
}

void EventManager::TriggerEvent(EventTypes eventName) {
    EventManager* bus = LiveInstanceOrReport("raise an event");
    if (bus == nullptr) {
        return;
    }
    auto found = bus->eventDictionary->find(eventName);
    if (found == bus->eventDictionary->end()) {
        // Reached only for a key never subscribed to: removing the last listener leaves its entry
        // in the map.
        engine::LogWarning("NO EVENT REGISTERED");
        return;
    }
    found->second.Invoke();
}

void EventManager::TriggerEvent(EventTypes eventName, const std::any& val) {
    EventManager* bus = LiveInstanceOrReport("raise an event");
    if (bus == nullptr) {
        return;
    }
    auto found = bus->gameProgressEvents->find(eventName);
    if (found != bus->gameProgressEvents->end()) {
        found->second.Invoke(val);
    }
}

}  // namespace game
