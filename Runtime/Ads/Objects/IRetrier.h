// Runs an operation again, later, until it succeeds or is stopped.
#pragma once

#include "Runtime/Core/Task.h"

#include <functional>

namespace Ovra {

class IRetrier {
public:
    virtual ~IRetrier() = default;
    // `processor` yields true when the work is done.
    virtual Task<void> Process(std::function<Task<bool>()> processor) = 0;
    virtual void Stop() = 0;
};

} // namespace Ovra
