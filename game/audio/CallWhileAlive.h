#pragma once

#include <functional>

#include "engine/core/Ref.h"

namespace game {

// A callback that calls `method` on `receiver` for as long as the receiver exists, and does
// nothing once it is destroyed: for callbacks kept by something that may outlive the receiver.
// An engine event needs none of this: given the receiver, it watches it itself.
template <class C, class... Args>
std::function<void(Args...)> CallWhileAlive(C* receiver, void (C::*method)(Args...)) {
    return [target = engine::Ref<C>(receiver), method](Args... args) {
        if (C* live = target.get()) {
            (live->*method)(args...);
        }
    };
}

}  // namespace game
