// Something that runs actions on the main thread on behalf of any thread.
#pragma once

#include <functional>

namespace Ovra::Internal {

class IDispatcher {
public:
    virtual ~IDispatcher() = default;
    // Safe from any thread.
    virtual void Dispatch(std::function<void()> action) = 0;
};

} // namespace Ovra::Internal
