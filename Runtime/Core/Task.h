// `Ovra::Task<T>`: a started operation that any number of callers may await; failures reach every awaiter.
#pragma once

#include "Runtime/Core/TaskState.h"

#include <coroutine>
#include <memory>
#include <utility>

namespace Ovra {

template <class T = void>
class Task;

namespace Internal {

// Owns a suspended coroutine until it is resumed; destroys it if it never will be.
class SuspendedFrame {
public:
    explicit SuspendedFrame(std::coroutine_handle<> handle) : _handle(handle) {}
    ~SuspendedFrame() {
        if (_handle) {
            _handle.destroy();
        }
    }
    SuspendedFrame(const SuspendedFrame&) = delete;
    SuspendedFrame& operator=(const SuspendedFrame&) = delete;
    void Resume() { std::exchange(_handle, nullptr).resume(); }
    void Release() { _handle = nullptr; }

private:
    std::coroutine_handle<> _handle;
};

template <class T>
class TaskAwaiter {
public:
    explicit TaskAwaiter(std::shared_ptr<TaskState<T>> state) : _state(std::move(state)) {}
    bool await_ready() const { return _state->IsCompleted(); }
    bool await_suspend(std::coroutine_handle<> handle) {
        auto frame = std::make_shared<SuspendedFrame>(handle);
        if (_state->AddContinuation([frame] { frame->Resume(); })) {
            return true;
        }
        frame->Release(); // completed meanwhile: carry on without suspending
        return false;
    }
    T await_resume() const {
        if constexpr (std::is_void_v<T>) {
            _state->Get();
        } else {
            return _state->Get();
        }
    }

private:
    std::shared_ptr<TaskState<T>> _state;
};

template <class T>
class TaskPromiseBase {
public:
    TaskPromiseBase() : _state(std::make_shared<TaskState<T>>()) {}
    ~TaskPromiseBase() { _state->Abandon(); } // destroyed while suspended: the result can never come
    TaskPromiseBase(const TaskPromiseBase&) = delete;
    TaskPromiseBase& operator=(const TaskPromiseBase&) = delete;

    Task<T> get_return_object() { return Task<T>(_state); }
    // Started at once and self-owned: the frame frees itself when it ends.
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _state->TrySetException(std::current_exception()); }

protected:
    std::shared_ptr<TaskState<T>> _state;
};

template <class T>
class TaskPromise : public TaskPromiseBase<T> {
public:
    void return_value(T value) { this->_state->TrySetValue(std::move(value)); }
};

template <>
class TaskPromise<void> : public TaskPromiseBase<void> {
public:
    void return_void() { _state->TrySetValue({}); }
};

} // namespace Internal

template <class T>
class Task {
public:
    using promise_type = Internal::TaskPromise<T>;
    using State = Internal::TaskState<T>;

    explicit Task(std::shared_ptr<State> state) : _state(std::move(state)) {}

    static Task FromResult(typename State::Value value) requires(!std::is_void_v<T>) {
        auto state = std::make_shared<State>();
        state->TrySetValue(std::move(value));
        return Task(std::move(state));
    }
    static Task CompletedTask() requires std::is_void_v<T> {
        auto state = std::make_shared<State>();
        state->TrySetValue({});
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr failure) {
        auto state = std::make_shared<State>();
        state->TrySetException(std::move(failure));
        return Task(std::move(state));
    }

    bool IsCompleted() const { return _state->IsCompleted(); }
    bool IsFaulted() const { return _state->IsFaulted(); }
    // The value of a completed task; rethrows its failure.
    const typename State::Value& Result() const { return _state->Get(); }
    std::exception_ptr Exception() const { return _state->Exception(); }

    // Runs `continuation` on the main thread once the task completes (at once if it already has).
    void OnCompleted(std::function<void()> continuation) const {
        if (!_state->AddContinuation(continuation)) {
            Internal::RunContinuation(std::move(continuation));
        }
    }

    Internal::TaskAwaiter<T> operator co_await() const { return Internal::TaskAwaiter<T>(_state); }

private:
    std::shared_ptr<State> _state;
};

} // namespace Ovra
