/*
 * Forwards pointer events to listeners: the three handlers pass their kind to Raise, which invokes
 * the matching entries.
 */
#include "engine/canvas/PointerEventTable.h"

namespace engine {

void PointerEventTable::AddEntry(PointerEventKind kind, std::function<void()> action) {
    NewEntry(kind).callback.AddListener(std::move(action));
}

PointerEventTable::Entry& PointerEventTable::NewEntry(PointerEventKind kind) {
    // The reference holds only until entries grows, so callers use it at once.
    Entry& entry = entries.emplace_back();
    entry.kind = kind;
    return entry;
}

void PointerEventTable::OnPointerDown(const PointerEventData& /*event*/) {
    Raise(PointerEventKind::PointerDown);
}

void PointerEventTable::OnPointerUp(const PointerEventData& /*event*/) {
    Raise(PointerEventKind::PointerUp);
}

void PointerEventTable::OnPointerClick(const PointerEventData& /*event*/) {
    Raise(PointerEventKind::PointerClick);
}

void PointerEventTable::Raise(PointerEventKind kind) const {
    // By index, on copies: a listener may add entries while the table is being raised.
    size_t count = entries.size();
    for (size_t i = 0; i < count && i < entries.size(); ++i) {
        if (entries[i].kind == kind) {
            Event<> callback = entries[i].callback;
            callback.Invoke();
        }
    }
}

}  // namespace engine
