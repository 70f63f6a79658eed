// The shared outcome of one asynchronous operation: its value or failure and the continuations waiting on it.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace Ovra::Internal {

// Stands in for the value of an operation that yields nothing.
struct VoidResult {};

// Runs a continuation on the main thread: at once when already there, else at the dispatcher's next frame.
void RunContinuation(std::function<void()> continuation);

template <class T>
class TaskState {
public:
    using Value = std::conditional_t<std::is_void_v<T>, VoidResult, T>;

    bool IsCompleted() const {
        std::lock_guard lock(_mutex);
        return _outcome.index() != 0;
    }
    bool IsFaulted() const {
        std::lock_guard lock(_mutex);
        return _outcome.index() == 2;
    }

    // False when the state was already completed (the later outcome is dropped).
    bool TrySetValue(Value value) { return Complete(Outcome(std::in_place_index<1>, std::move(value))); }
    bool TrySetException(std::exception_ptr failure) {
        return Complete(Outcome(std::in_place_index<2>, std::move(failure)));
    }

    // Stores `continuation` to run on completion; false (nothing stored) when already complete.
    bool AddContinuation(std::function<void()> continuation) {
        std::lock_guard lock(_mutex);
        if (_outcome.index() != 0) {
            return false;
        }
        _continuations.push_back(std::move(continuation));
        return true;
    }

    // The operation can never finish (its producer is gone): drop the waiters, which destroys any coroutine
    // suspended on it, so nothing leaks and nothing is resumed later.
    void Abandon() {
        std::vector<std::function<void()>> dropped;
        {
            std::lock_guard lock(_mutex);
            if (_outcome.index() != 0) {
                return;
            }
            dropped.swap(_continuations);
        }
    }

    // Precondition: completed. Rethrows the failure.
    const Value& Get() const {
        std::lock_guard lock(_mutex);
        if (_outcome.index() == 2) {
            std::rethrow_exception(std::get<2>(_outcome));
        }
        if (_outcome.index() == 0) {
            throw std::logic_error("The task has not completed");
        }
        return std::get<1>(_outcome);
    }

    std::exception_ptr Exception() const {
        std::lock_guard lock(_mutex);
        return _outcome.index() == 2 ? std::get<2>(_outcome) : nullptr;
    }

private:
    using Outcome = std::variant<std::monostate, Value, std::exception_ptr>;

    bool Complete(Outcome outcome) {
        std::vector<std::function<void()>> waiting;
        {
            std::lock_guard lock(_mutex);
            if (_outcome.index() != 0) {
                return false;
            }
            _outcome = std::move(outcome);
            waiting.swap(_continuations);
        }
        for (auto& continuation : waiting) {
            RunContinuation(std::move(continuation));
        }
        return true;
    }

    mutable std::mutex _mutex;
    Outcome _outcome;
    std::vector<std::function<void()>> _continuations;
};

} // namespace Ovra::Internal
