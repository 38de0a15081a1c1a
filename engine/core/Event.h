#pragma once

#include <cstring>
#include <functional>
#include <iterator>
#include <vector>

namespace engine {

// Identity of a listener: the receiving object and the operation. Two listeners built separately
// from the same pair compare equal, so a receiver removes itself by naming the pair again.
struct ListenerKey {
    const void* receiver = nullptr;
    unsigned char operation[sizeof(void(ListenerKey::*)()) * 2] = {};

    template <class R, class M>
    static ListenerKey Of(const R* receiver, M method) {
        static_assert(sizeof(M) <= sizeof(operation));
        ListenerKey key;
        key.receiver = receiver;
        std::memcpy(key.operation, &method, sizeof(M));
        return key;
    }
    bool operator==(const ListenerKey& other) const {
        return receiver == other.receiver &&
               std::memcmp(operation, other.operation, sizeof(operation)) == 0;
    }
    bool IsAnonymous() const { return receiver == nullptr; }
};

// An event with authored listeners (set by scene builders, kept by RemoveAllListeners) and
// run-time listeners. Invoking runs the authored ones first, each list in the order added.
template <class... Args>
class Event {
  public:
    using Callback = std::function<void(Args...)>;

    void AddAuthoredListener(Callback callback) { authored_.push_back({{}, std::move(callback)}); }
    void AddListener(Callback callback) { runtime_.push_back({{}, std::move(callback)}); }

    template <class R>
    void AddListener(R* receiver, void (R::*method)(Args...)) {
        runtime_.push_back({ListenerKey::Of(receiver, method),
                            [receiver, method](Args... args) { (receiver->*method)(args...); }});
    }
    template <class R>
    void RemoveListener(R* receiver, void (R::*method)(Args...)) {
        // Removes the most recently added match, as removing one of two equal listeners should.
        ListenerKey key = ListenerKey::Of(receiver, method);
        for (auto it = runtime_.rbegin(); it != runtime_.rend(); ++it) {
            if (it->key == key) {
                runtime_.erase(std::next(it).base());
                return;
            }
        }
    }
    void RemoveAllListeners() { runtime_.clear(); }
    size_t ListenerCount() const { return authored_.size() + runtime_.size(); }

    void Invoke(Args... args) const {
        // Copies: a listener may add or remove listeners while the event runs.
        auto authored = authored_;
        for (const auto& listener : authored) {
            listener.callback(args...);
        }
        auto runtime = runtime_;
        for (const auto& listener : runtime) {
            listener.callback(args...);
        }
    }

  private:
    struct Listener {
        ListenerKey key;
        Callback callback;
    };
    std::vector<Listener> authored_;
    std::vector<Listener> runtime_;
};

}  // namespace engine
