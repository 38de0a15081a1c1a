#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/BlockPool.h"
#include "engine/core/Coro.h"

namespace engine {

// A timed sequence: a coroutine that a component starts with StartCoroutine. It does nothing until
// started; awaiting one routine from another runs it to its end before the outer one goes on.
class Routine {
  public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        coro::coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        coro::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        // Frames come from a pool: routines are started and ended many times a frame.
        static void* operator new(std::size_t size) { return BlockPool::Shared().Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            BlockPool::Shared().Give(frame, size);
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from another routine.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    coro::coroutine_handle<> await_suspend(coro::coroutine_handle<> parent) noexcept;
    void await_resume() const;

  private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// Waits. Each resumes on a later frame, a zero-length one included.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

// Scaled game time: stands still while the time scale is 0.
struct Seconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

// Real time: runs on while play is frozen.
struct RealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

// Resumes after the next fixed step's FixedUpdate calls.
struct FixedStep {
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

// Resumes on the first later frame on which the predicate holds.
struct Until {
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> waiting) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
