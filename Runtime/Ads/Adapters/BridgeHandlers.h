// Bridge handlers that go with their owner: each is deregistered when the owner is destroyed.
#pragma once

#include "Runtime/Bridge/IMessageBridge.h"

#include <memory>
#include <string>
#include <vector>

namespace Ovra::Internal {

class BridgeHandlers {
public:
    explicit BridgeHandlers(std::shared_ptr<IMessageBridge> bridge) : _bridge(std::move(bridge)) {}
    BridgeHandlers(const BridgeHandlers&) = delete;
    BridgeHandlers& operator=(const BridgeHandlers&) = delete;
    ~BridgeHandlers() {
        for (const auto& tag : _tags) {
            try {
                _bridge->DeregisterHandler(tag);
            } catch (const std::exception&) {
                // Already gone: nothing left to undo.
            }
        }
    }

    // Throws like the bridge when the tag already has a handler.
    void Add(const std::string& tag, IMessageBridge::Handler handler) {
        _bridge->RegisterHandler(std::move(handler), tag);
        _tags.push_back(tag);
    }

private:
    std::shared_ptr<IMessageBridge> _bridge;
    std::vector<std::string> _tags;
};

} // namespace Ovra::Internal
