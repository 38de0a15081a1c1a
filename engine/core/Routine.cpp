/*
 * Links nested routines by direct handover: awaiting one starts it with the awaiter as its
 * continuation, and its end jumps back there, or for an outermost routine returns to whoever
 * resumed it.
 */
#include "engine/core/Routine.h"

namespace engine {

coro::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    auto continuation = finished.promise().continuation;
    return continuation ? continuation : coro::noop_coroutine();
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) {
            handle_.destroy();
        }
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) {
        handle_.destroy();
    }
}

coro::coroutine_handle<> Routine::await_suspend(coro::coroutine_handle<> parent) noexcept {
    handle_.promise().continuation = parent;
    return handle_;
}

void Routine::await_resume() const {
    // Brings the inner routine's exception out at the outer one's co_await.
    if (handle_ && handle_.promise().error) {
        std::rethrow_exception(handle_.promise().error);
    }
}

}  // namespace engine
