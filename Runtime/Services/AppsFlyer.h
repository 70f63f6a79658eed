// The AppsFlyer adapter: forwards its calls to the native side; replies are not used.
#pragma once

#include "Runtime/Bridge/IMessageBridge.h"
#include "Runtime/Core/ILogger.h"
#include "Runtime/Services/IAppsFlyer.h"

#include <functional>
#include <memory>

namespace Ovra {

class AppsFlyer final : public IAppsFlyer {
public:
    AppsFlyer(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
              std::function<void()> destroyer);

    void Initialize(const std::string& devKey, const std::string& iosAppId) override;
    void StartTracking() override;

    // Gives the plugin table this adapter and its no-device counterpart.
    static void RegisterFactories();

private:
    std::shared_ptr<IMessageBridge> _bridge;
    std::shared_ptr<ILogger> _logger;
    std::function<void()> _destroyer;
};

// A host without the native side: nothing to forward to.
class AppsFlyerImplEditor final : public IAppsFlyer {
public:
    void Initialize(const std::string&, const std::string&) override {}
    void StartTracking() override {}
};

} // namespace Ovra
