#pragma once

#include <algorithm>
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
        Writable(authored_).push_back(Anonymous(std::move(callback)));
    }
    template <class R>
    void AddAuthoredListener(R* receiver, void (R::*method)(Args...)) {
        Writable(authored_).push_back(MakeListener(receiver, method));
    }
    void AddListener(Callback callback) {
        Writable(runtime_).push_back(Anonymous(std::move(callback)));
    }
    template <class R>
    void AddListener(R* receiver, void (R::*method)(Args...)) {
        DropGone();
        Writable(runtime_).push_back(MakeListener(receiver, method));
    }
    template <class R>
    void RemoveListener(R* receiver, void (R::*method)(Args...)) {
        // Removes the most recently added match, as removing one of two equal listeners should.
        ListenerKey key = ListenerKey::Of(receiver, method);
        if (!runtime_) {
            return;
        }
        for (auto it = runtime_->rbegin(); it != runtime_->rend(); ++it) {
            if (it->key == key) {
                auto at = std::next(it).base() - runtime_->begin();
                std::vector<Listener>& list = Writable(runtime_);
                list.erase(list.begin() + at);
                return;
            }
        }
    }
    void RemoveAllListeners() { runtime_.reset(); }
    size_t ListenerCount() const { return SizeOf(authored_) + SizeOf(runtime_); }

    void Invoke(Args... args) {
        // Each list as it is when its turn comes: a listener may add or remove listeners while
        // the event runs, which then changes a copy, not the list being run.
        if (std::shared_ptr<const List> authored = authored_) {
            RunAll(*authored, args...);
        }
        if (std::shared_ptr<const List> runtime = runtime_) {
            RunAll(*runtime, args...);
        }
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
    using List = std::vector<Listener>;

    // The list to change: a fresh copy while an invoke is running the one there is.
    static List& Writable(std::shared_ptr<List>& list) {
        if (!list) {
            list = std::make_shared<List>();
        } else if (list.use_count() > 1) {
            list = std::make_shared<List>(*list);
        }
        return *list;
    }
    static size_t SizeOf(const std::shared_ptr<List>& list) { return list ? list->size() : 0; }
    static void DropGoneFrom(std::shared_ptr<List>& list) {
        auto gone = [](const Listener& listener) { return listener.Gone(); };
        if (list && std::any_of(list->begin(), list->end(), gone)) {
            std::erase_if(Writable(list), gone);
        }
    }
    void DropGone() {
        DropGoneFrom(authored_);
        DropGoneFrom(runtime_);
    }

    // Shared with the invokes running them; none until the first listener.
    std::shared_ptr<List> authored_;
    std::shared_ptr<List> runtime_;
};

}  // namespace engine
