// AdColony's adapter.
#include "Runtime/Ads/Adapters/AdColony.h"

#include "Runtime/Core/PluginManager.h"

namespace Ovra {

AdColony::AdColony(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
                   std::function<void()> destroyer)
    : _bridge(std::move(bridge)), _logger(std::move(logger)), _destroyer(std::move(destroyer)) {
    if (_logger) {
        _logger->Debug("AdColony: constructor");
    }
}

void AdColony::RegisterFactories() {
    PluginManager::SetFactories<IAdColony>(
        [](auto bridge, auto logger, auto destroyer) {
            return std::make_shared<AdColony>(std::move(bridge), std::move(logger), std::move(destroyer));
        },
        [](auto, auto, auto) { return std::make_shared<AdColonyImplEditor>(); });
}

} // namespace Ovra
