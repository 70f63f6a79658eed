// The transport of a host without a native side: every call is answered with an empty string, no events.
#pragma once

#include "Native/MessageRecorder.h"
#include "Runtime/Bridge/IMessageBridgeImpl.h"

#include <memory>

namespace Native {

class SilentMessageBridge final : public Ovra::Internal::IMessageBridgeImpl {
public:
    explicit SilentMessageBridge(std::shared_ptr<MessageRecorder> recorder)
        : _recorder(std::move(recorder)) {}
    void Initialize(std::shared_ptr<Ovra::Internal::IMessageBridgeCallback>) override {
        _recorder->Record("initialize", "");
    }
    std::string Call(const std::string& tag, const std::string& message) override {
        _recorder->Record("call", tag, message);
        return {};
    }

private:
    std::shared_ptr<MessageRecorder> _recorder;
};

} // namespace Native
