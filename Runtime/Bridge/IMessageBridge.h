// Named messages with text payloads exchanged with the native side.
#pragma once

#include "Runtime/Core/Task.h"

#include <functional>
#include <string>

namespace Ovra {

class IMessageBridge {
public:
    using Handler = std::function<void(const std::string& message)>;

    virtual ~IMessageBridge() = default;
    // Throws std::invalid_argument "Failed to register handler: " + tag when the tag already has one.
    virtual void RegisterHandler(Handler handler, const std::string& tag) = 0;
    // Throws std::invalid_argument "Failed to deregister handler: " + tag when the tag has none.
    virtual void DeregisterHandler(const std::string& tag) = 0;
    virtual std::string Call(const std::string& tag, const std::string& message) = 0;
    // Completes with the native side's later reply; there is no time-out at this level.
    virtual Task<std::string> CallAsync(const std::string& tag, const std::string& message) = 0;
};

} // namespace Ovra
