// Message bridge.
#include "Runtime/Bridge/MessageBridge.h"

#include "Engine2D/Log.h"
#include "Runtime/Bridge/CallAsyncRequest.h"
#include "Runtime/Core/TaskCompletionSource.h"
#include "Runtime/Core/Thread.h"

#include <exception>
#include <mutex>
#include <stdexcept>
#include <utility>

namespace Ovra::Internal {

namespace {

void DropLate(const std::string& tag) {
    Engine2D::Log::Warning("ovra: dropped a native message that arrived after shut-down: " + tag);
}

} // namespace

// Holds the bridge weakly: a message may still be on its way to the main thread when the bridge goes. Once
// closed, nothing more is handed on, and a message already on its way is dropped where it lands.
class MessageBridge::Callback final : public IMessageBridgeCallback,
                                      public std::enable_shared_from_this<Callback> {
public:
    explicit Callback(std::weak_ptr<MessageBridge> bridge) : _bridge(std::move(bridge)) {}

    void CallCpp(const std::string& tag, const std::string& message) override {
        auto deliver = [self = shared_from_this(), tag, message] { self->Deliver(tag, message); };
        std::unique_lock lock(_gate);
        if (_closed) {
            lock.unlock();
            DropLate(tag);
            return;
        }
        // Off the main thread the hand-off only queues, so the gate is held for that alone; on it the
        // message runs at once, outside the gate, as a handler may send more.
        if (!Thread::IsMainThread()) {
            Thread::RunOnLibraryThread(std::move(deliver));
            return;
        }
        lock.unlock();
        deliver();
    }

    // After this returns no native thread is between the check and the hand-off.
    void Close() {
        std::lock_guard lock(_gate);
        _closed = true;
    }

private:
    // One bad message is logged and dropped; the game goes on.
    void Deliver(const std::string& tag, const std::string& message) {
        {
            std::lock_guard lock(_gate);
            if (_closed) {
                DropLate(tag);
                return;
            }
        }
        const auto bridge = _bridge.lock();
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
    std::mutex _gate;
    bool _closed = false;
};

std::shared_ptr<MessageBridge> MessageBridge::Create(std::shared_ptr<IMessageBridgeImpl> impl) {
    if (!impl) {
        throw std::invalid_argument("The message bridge needs a transport");
    }
    std::shared_ptr<MessageBridge> bridge(new MessageBridge(std::move(impl)));
    bridge->_callback = std::make_shared<Callback>(bridge);
    bridge->_impl->Initialize(bridge->_callback);
    return bridge;
}

void MessageBridge::Close() {
    _callback->Close();
    // No answer can come any more: dropping the handlers abandons the calls still waiting, which releases
    // the operations suspended on them (they hold adapters that hold this bridge). Moved out first, as an
    // ad going with them deregisters its own handlers here.
    const auto dropped = std::move(_handlers);
    _handlers.clear();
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
