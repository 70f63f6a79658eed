// Base of every long-lived service of the package.
#pragma once

#include "Runtime/Core/Task.h"

namespace Ovra {

class IService {
public:
    virtual ~IService() = default;
    // Starts the service; true once it is ready. Idempotent: later calls return the first call's task.
    virtual Task<bool> Initialize() = 0;
    virtual void Destroy() = 0;
};

} // namespace Ovra
