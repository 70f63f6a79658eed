// AppsFlyer calls over the bridge.
#include "Runtime/Services/AppsFlyer.h"

#include "Runtime/Bridge/JsonWriter.h"
#include "Runtime/Core/PluginManager.h"

namespace Ovra {

AppsFlyer::AppsFlyer(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
                     std::function<void()> destroyer)
    : _bridge(std::move(bridge)), _logger(std::move(logger)), _destroyer(std::move(destroyer)) {
    _logger->Debug("AppsFlyer: constructor");
}

void AppsFlyer::Initialize(const std::string& devKey, const std::string& iosAppId) {
    // The developer key is a secret: it goes to the SDK only, never to a log.
    _bridge->Call("AppsFlyerBridgeInitialize",
                  Internal::JsonWriter().String("devKey", devKey).String("iosAppId", iosAppId).ToString());
}

void AppsFlyer::StartTracking() {
    _bridge->Call("AppsFlyerBridgeStartTracking", "");
}

void AppsFlyer::RegisterFactories() {
    PluginManager::SetFactories<IAppsFlyer>(
        [](auto bridge, auto logger, auto destroyer) {
            return std::make_shared<AppsFlyer>(std::move(bridge), std::move(logger), std::move(destroyer));
        },
        [](auto, auto, auto) { return std::make_shared<AppsFlyerImplEditor>(); });
}

} // namespace Ovra
