#pragma once

#include <functional>
#include <vector>

#include "engine/canvas/PointerHandler.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

enum class PointerEventKind { PointerDown, PointerUp, PointerClick };

// A table of entries, each an event kind with its own event; a pointer event raises every entry
// of its kind, in table order. It reacts whether or not a selectable beside it is interactable.
class PointerEventTable : public Component, public PointerHandler {
  public:
    struct Entry {
        PointerEventKind kind = PointerEventKind::PointerDown;
        Event<> callback;
    };
    std::vector<Entry> entries;

    // Appends an entry of `kind` whose one listener is `action`; existing entries stay.
    void AddEntry(PointerEventKind kind, std::function<void()> action);
    // The same with a receiver's operation, which the entry's event watches: once the receiver
    // is destroyed, the entry does nothing.
    template <class R>
    void AddEntry(PointerEventKind kind, R* receiver, void (R::*method)()) {
        NewEntry(kind).callback.AddListener(receiver, method);
    }

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

  private:
    Entry& NewEntry(PointerEventKind kind);
    void Raise(PointerEventKind kind) const;
};

}  // namespace engine
