// The Adjust adapter: forwards its calls to the native side; replies are not used.
#pragma once

#include "Runtime/Bridge/IMessageBridge.h"
#include "Runtime/Core/ILogger.h"
#include "Runtime/Services/IAdjust.h"

#include <functional>
#include <memory>

namespace Ovra {

class Adjust final : public IAdjust {
public:
    Adjust(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
           std::function<void()> destroyer);

    void Initialize(const AdjustConfig& config) override;
    void SetPushToken(const std::string& token) override;

    // Gives the plugin table this adapter and its no-device counterpart.
    static void RegisterFactories();

private:
    std::shared_ptr<IMessageBridge> _bridge;
    std::shared_ptr<ILogger> _logger;
    std::function<void()> _destroyer;
};

// A host without the native side: nothing to forward to.
class AdjustImplEditor final : public IAdjust {
public:
    void Initialize(const AdjustConfig&) override {}
    void SetPushToken(const std::string&) override {}
};

} // namespace Ovra
