// Completes a `Task<T>` from a callback, such as a native reply; copies share the one task.
#pragma once

#include "Runtime/Core/Task.h"

#include <memory>
#include <utility>

namespace Ovra {

template <class T = void>
class TaskCompletionSource {
public:
    TaskCompletionSource() : _producer(std::make_shared<Producer>()) {}

    Task<T> GetTask() const { return Task<T>(_producer->state); }

    bool TrySetResult(typename Internal::TaskState<T>::Value value) const requires(!std::is_void_v<T>) {
        return _producer->state->TrySetValue(std::move(value));
    }
    bool TrySetResult() const requires std::is_void_v<T> { return _producer->state->TrySetValue({}); }
    bool TrySetException(std::exception_ptr failure) const {
        return _producer->state->TrySetException(std::move(failure));
    }

private:
    // When the last source goes without completing, the task is abandoned so its awaiters are released.
    struct Producer {
        std::shared_ptr<Internal::TaskState<T>> state = std::make_shared<Internal::TaskState<T>>();
        Producer() = default;
        Producer(const Producer&) = delete;
        Producer& operator=(const Producer&) = delete;
        ~Producer() { state->Abandon(); }
    };
    std::shared_ptr<Producer> _producer;
};

} // namespace Ovra
