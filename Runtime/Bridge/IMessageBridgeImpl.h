// The transport to the native side: "call" sends a message, "callCpp" is how the native side answers.
#pragma once

#include <memory>
#include <string>

namespace Ovra::Internal {

class IMessageBridgeCallback {
public:
    virtual ~IMessageBridgeCallback() = default;
    // "callCpp": may be called on any thread.
    virtual void CallCpp(const std::string& tag, const std::string& message) = 0;
};

class IMessageBridgeImpl {
public:
    virtual ~IMessageBridgeImpl() = default;
    // "initialize": the callback through which the native side delivers messages from now on.
    virtual void Initialize(std::shared_ptr<IMessageBridgeCallback> callback) = 0;
    // "call": synchronous send on the calling thread; returns the native side's reply.
    virtual std::string Call(const std::string& tag, const std::string& message) = 0;
};

} // namespace Ovra::Internal
