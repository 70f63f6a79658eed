// Message bridge.
#include "Runtime/Bridge/MessageBridge.h"

#include "Engine2D/Log.h"
#include "Runtime/Bridge/CallAsyncRequest.h"
#include "Runtime/Core/TaskCompletionSource.h"
#include "Runtime/Core/Thread.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Ovra::Internal {

namespace {

// Holds the bridge weakly: a message may still be on its way to the main thread when the bridge goes.
class BridgeCallback final : public IMessageBridgeCallback {
public:
    explicit BridgeCallback(std::weak_ptr<MessageBridge> bridge) : _bridge(std::move(bridge)) {}
    void CallCpp(const std::string& tag, const std::string& message) override {
        Thread::RunOnLibraryThread([bridge = _bridge, tag, message] { Deliver(bridge, tag, message); });
    }

private:
    // One bad message is logged and dropped; the game goes on.
    static void Deliver(const std::weak_ptr<MessageBridge>& weak, const std::string& tag,
                        const std::string& message) {
        const auto bridge = weak.lock();
        if (!bridge) {
            return;
        }
        try {
            bridge->CallCpp(tag, message);
        } catch (const std::exception& e) {
            Engine2D::Log::Error(std::string("ovra: ") + e.what());
        }
    }
    std::weak_ptr<MessageBridge> _bridge;
};

} // namespace

std::shared_ptr<MessageBridge> MessageBridge::Create(std::shared_ptr<IMessageBridgeImpl> impl) {
    if (!impl) {
        throw std::invalid_argument("The message bridge needs a transport");
    }
    std::shared_ptr<MessageBridge> bridge(new MessageBridge(std::move(impl)));
    bridge->_impl->Initialize(std::make_shared<BridgeCallback>(bridge));
    return bridge;
}

MessageBridge::~MessageBridge() {
    // Stops the transport (and any thread of its own) before the handlers go.
    _impl.reset();
}

void MessageBridge::RegisterHandler(Handler handler, const std::string& tag) {
    if (!_handlers.try_emplace(tag, std::move(handler)).second) {
        throw std::invalid_argument("Failed to register handler: " + tag);
    }
}

void MessageBridge::DeregisterHandler(const std::string& tag) {
    if (_handlers.erase(tag) == 0) {
        throw std::invalid_argument("Failed to deregister handler: " + tag);
    }
}

std::string MessageBridge::Call(const std::string& tag, const std::string& message) {
    return _impl->Call(tag, message);
}

Task<std::string> MessageBridge::CallAsync(const std::string& tag, const std::string& message) {
    const std::string callbackTag = tag + std::to_string(_callbackCounter++);
    TaskCompletionSource<std::string> source;
    RegisterHandler(
        [this, source, callbackTag](const std::string& reply) {
            // Deregistering destroys this handler, so keep what completes the call first.
            const auto pending = source;
            DeregisterHandler(callbackTag);
            pending.TrySetResult(reply);
        },
        callbackTag);
    Call(tag, CallAsyncRequest{callbackTag, message}.ToJson());
    return source.GetTask();
}

void MessageBridge::CallCpp(const std::string& tag, const std::string& message) {
    const auto found = _handlers.find(tag);
    if (found == _handlers.end()) {
        throw std::invalid_argument("Failed to call handler: " + tag);
    }
    // A copy: the handler may deregister itself while it runs.
    const Handler handler = found->second;
    handler(message);
}

} // namespace Ovra::Internal
