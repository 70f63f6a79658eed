// Device queries behind `Platform`.
#pragma once

#include "Runtime/Core/Task.h"

#include <cstdint>
#include <string>

namespace Ovra::Internal {

// The contract between the static queries of Platform and their implementation: two give their
// result directly, while the connection test returns a task.
struct ViewSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};

class IPlatformImpl {
public:
    virtual ~IPlatformImpl() = default;
    virtual std::string GetSha1Signature() = 0;
    virtual ViewSize GetViewSize() = 0;
    virtual Task<bool> TestConnection(const std::string& hostName, float timeOut) = 0;
};

} // namespace Ovra::Internal
