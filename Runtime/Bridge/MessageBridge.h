// The message bridge: handlers by tag, synchronous and asynchronous calls, deliveries on the main thread.
#pragma once

#include "Runtime/Bridge/IMessageBridge.h"
#include "Runtime/Bridge/IMessageBridgeImpl.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Ovra::Internal {

// Main-thread only, except for the transport's callback, which hands every delivery to the main thread.
class MessageBridge final : public IMessageBridge, public std::enable_shared_from_this<MessageBridge> {
public:
    static std::shared_ptr<MessageBridge> Create(std::shared_ptr<IMessageBridgeImpl> impl);
    ~MessageBridge() override;
    MessageBridge(const MessageBridge&) = delete;
    MessageBridge& operator=(const MessageBridge&) = delete;

    void RegisterHandler(Handler handler, const std::string& tag) override;
    void DeregisterHandler(const std::string& tag) override;
    std::string Call(const std::string& tag, const std::string& message) override;
    Task<std::string> CallAsync(const std::string& tag, const std::string& message) override;
    // A message from the native side, on the main thread. Throws std::invalid_argument
    // "Failed to call handler: " + tag when the tag has no handler.
    void CallCpp(const std::string& tag, const std::string& message);
    // Stops the native side's deliveries: from now on every message it sends is dropped with a log line,
    // and one already queued for the main thread is dropped there. Calls still waiting for an answer are
    // abandoned.
    void Close();

private:
    class Callback;
    explicit MessageBridge(std::shared_ptr<IMessageBridgeImpl> impl) : _impl(std::move(impl)) {}

    std::int32_t _callbackCounter = 0;
    std::map<std::string, Handler> _handlers;
    std::shared_ptr<IMessageBridgeImpl> _impl;
    std::shared_ptr<Callback> _callback;
};

} // namespace Ovra::Internal
