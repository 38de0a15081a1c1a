#pragma once

#include <any>
#include <map>
#include <optional>

#include "engine/core/Event.h"
#include "game/core/EventTypes.h"
#include "game/core/Singleton.h"

namespace game {

// An event whose listeners take one untyped value: the die face (an int32_t) or the rank table.
class GameProgressEvents : public engine::Event<const std::any&> {};

// The match's publish/subscribe bus: one channel without argument, one with a value, under the
// same keys. Delivery is synchronous and nested. Every operation works on the maps of Instance(),
// whichever bus component it is called on.
class EventManager : public Singleton<EventManager> {
  public:
    std::optional<std::map<EventTypes, engine::Event<>>> eventDictionary;
    std::optional<std::map<EventTypes, GameProgressEvents>> gameProgressEvents;

    void Awake() override;
    void Init();

    template <class R>
    void StartListening(EventTypes eventName, R* receiver, void (R::*operation)());
    template <class R>
    void StartListening(EventTypes eventName, R* receiver, void (R::*operation)(const std::any&));
    template <class R>
    void StopListening(EventTypes eventName, R* receiver, void (R::*operation)());
    template <class R>
    void StopListening(EventTypes eventName, R* receiver, void (R::*operation)(const std::any&));

    void TriggerEvent(EventTypes eventName);
    void TriggerEvent(EventTypes eventName, const std::any& val);

  private:
    // The instance with its maps, or none (logged as an error) once the bus is gone.
    static EventManager* LiveInstanceOrReport(const char* operation);
};

template <class R>
void EventManager::StartListening(EventTypes eventName, R* receiver, void (R::*operation)()) {
    if (EventManager* bus = LiveInstanceOrReport("subscribe")) {
        (*bus->eventDictionary)[eventName].AddListener(receiver, operation);
    }
}

template <class R>
void EventManager::StartListening(EventTypes eventName, R* receiver,
                                  void (R::*operation)(const std::any&)) {
    if (EventManager* bus = LiveInstanceOrReport("subscribe")) {
        (*bus->gameProgressEvents)[eventName].AddListener(receiver, operation);
    }
}

template <class R>
void EventManager::StopListening(EventTypes eventName, R* receiver, void (R::*operation)()) {
    EventManager* bus = Instance();
    if (bus == nullptr) {
        return;
    }
    bus->Init();
    auto found = bus->eventDictionary->find(eventName);
    if (found != bus->eventDictionary->end()) {
        found->second.RemoveListener(receiver, operation);
    }
}

template <class R>
void EventManager::StopListening(EventTypes eventName, R* receiver,
                                 void (R::*operation)(const std::any&)) {
    EventManager* bus = Instance();
    if (bus == nullptr) {
        return;
    }
    bus->Init();
    auto found = bus->gameProgressEvents->find(eventName);
    if (found != bus->gameProgressEvents->end()) {
        found->second.RemoveListener(receiver, operation);
    }
}

}  // namespace game
