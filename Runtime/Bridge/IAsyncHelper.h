// A single-flight pending result: callers that arrive while a request is outstanding share its task.
#pragma once

#include "Runtime/Core/Task.h"

#include <functional>

namespace Ovra::Internal {

template <class T>
class IAsyncHelper {
public:
    virtual ~IAsyncHelper() = default;
    virtual bool IsProcessing() const = 0;
    virtual Task<T> Process(std::function<void()> processor, std::function<void(const T&)> finalizer) = 0;
    virtual void Resolve(T result) = 0;
};

} // namespace Ovra::Internal
