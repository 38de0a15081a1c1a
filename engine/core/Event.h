#pragma once

#include <cstring>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// Logs an exception thrown by a listener as an error naming its receiver (none for a plain
// callback); `what` is null for an exception that is not a std::exception.
void ReportListenerFailure(const Object* receiver, const char* what);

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
// A listener whose receiver is an engine object watches it: once the receiver is destroyed, the
// listener is skipped and dropped, so a receiver that never unsubscribes cannot be called after
// its end. Each listener runs guarded: an exception is logged and the others still run.
template <class... Args>
class Event {
  public:
    using Callback = std::function<void(Args...)>;

    void AddAuthoredListener(Callback callback) {
        authored_.push_back(Anonymous(std::move(callback)));
    }
    template <class R>
    void AddAuthoredListener(R* receiver, void (R::*method)(Args...)) {
        authored_.push_back(MakeListener(receiver, method));
    }
    void AddListener(Callback callback) { runtime_.push_back(Anonymous(std::move(callback))); }
    template <class R>
    void AddListener(R* receiver, void (R::*method)(Args...)) {
        DropGone();
        runtime_.push_back(MakeListener(receiver, method));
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

    void Invoke(Args... args) {
        // Copies: a listener may add or remove listeners while the event runs.
        auto authored = authored_;
        RunAll(authored, args...);
        auto runtime = runtime_;
        RunAll(runtime, args...);
        DropGone();
    }

  private:
    struct Listener {
        ListenerKey key;
        Callback callback;
        // The receiver's life when it is an engine object; `receiver` is only read while it lasts.
        std::weak_ptr<const Object> life;
        const Object* receiver = nullptr;

        bool Gone() const {
            return receiver != nullptr && (life.expired() || receiver->IsDestroyed());
        }
    };

    static Listener Anonymous(Callback callback) {
        Listener listener;
        listener.callback = std::move(callback);
        return listener;
    }
    template <class R>
    static Listener MakeListener(R* receiver, void (R::*method)(Args...)) {
        Listener listener;
        listener.key = ListenerKey::Of(receiver, method);
        listener.callback = [receiver, method](Args... args) { (receiver->*method)(args...); };
        if constexpr (std::is_base_of_v<Object, R>) {
            // An object nobody owns through a shared pointer has no life to watch.
            listener.life = static_cast<const Object*>(receiver)->weak_from_this();
            if (!listener.life.expired()) {
                listener.receiver = receiver;
            }
        }
        return listener;
    }

    static void RunAll(const std::vector<Listener>& listeners, Args&... args) {
        for (const auto& listener : listeners) {
            if (listener.Gone()) {
                continue;
            }
            try {
                listener.callback(args...);
            } catch (const std::exception& error) {
                ReportListenerFailure(Receiver(listener), error.what());
            } catch (...) {
                ReportListenerFailure(Receiver(listener), nullptr);
            }
        }
    }
    // Null once the receiver is gone: a listener may have destroyed its own receiver.
    static const Object* Receiver(const Listener& listener) {
        return listener.Gone() ? nullptr : listener.receiver;
    }
    void DropGone() {
        std::erase_if(authored_, [](const Listener& listener) { return listener.Gone(); });
        std::erase_if(runtime_, [](const Listener& listener) { return listener.Gone(); });
    }

    std::vector<Listener> authored_;
    std::vector<Listener> runtime_;
};

}  // namespace engine
