// Timed routines: coroutines that wait in game time, real time, frames or on a condition.
#pragma once

// A routine is a coroutine function returning Routine; it may await another routine, and is started and
// resumed by the Scheduler. g++ 12 rejects co_await inside a braced initializer: await into a local.

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace Engine2D {

// What a suspended routine waits for; the scheduler turns the requested seconds into a due time.
struct RoutineWait {
    enum class Kind {
        NextFrame,
        GameSeconds,
        RealSeconds,
        Condition
    };
    Kind kind = Kind::NextFrame;
    double seconds = 0.0;
    std::function<bool()> condition;
};

class Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept { return FinalAwaiter{}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        // The outermost routine of a chain holds the wait and the coroutine to resume next.
        promise_type* root = this;
        std::coroutine_handle<promise_type> innermost;
        std::coroutine_handle<promise_type> continuation;
        RoutineWait wait;
        std::exception_ptr failure;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }

    // Awaiting a routine runs it inside the awaiting one; an exception it throws reaches the awaiter.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const;
    };
    Awaiter operator co_await() const& noexcept { return Awaiter{_handle}; }
    Awaiter operator co_await() const&& noexcept { return Awaiter{_handle}; }

private:
    friend class Scheduler;
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };
    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

namespace Detail {
// Records `wait` on the chain of the suspending routine.
struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) noexcept { handle.promise().root->wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace Detail

// Resumes after `seconds` of game time; frozen while the time scale is 0.
inline Detail::WaitAwaiter WaitForSeconds(double seconds) {
    return {RoutineWait{RoutineWait::Kind::GameSeconds, seconds, {}}};
}
// Resumes after `seconds` of real time, whatever the time scale.
inline Detail::WaitAwaiter WaitForSecondsRealtime(double seconds) {
    return {RoutineWait{RoutineWait::Kind::RealSeconds, seconds, {}}};
}
// Resumes in the next frame's routine step.
inline Detail::WaitAwaiter NextFrame() {
    return {RoutineWait{RoutineWait::Kind::NextFrame, 0.0, {}}};
}

// Resumes in the first routine step, from the next frame on, where `condition` holds; does not
// suspend at all when it holds already.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return !condition || condition(); }
    void await_suspend(Routine::Handle handle) {
        handle.promise().root->wait = RoutineWait{RoutineWait::Kind::Condition, 0.0, std::move(condition)};
    }
    void await_resume() const noexcept {}
};

} // namespace Engine2D
