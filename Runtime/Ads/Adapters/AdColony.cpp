// AdColony's adapter.
#include "Runtime/Ads/Adapters/AdColony.h"

#include "Runtime/Ads/Adapters/AdapterFactories.h"

namespace Ovra {

// Holds the bridge, logger and destroyer it is given without sending anything over the bridge,
// accepts a null logger, and registers itself with its editor counterpart.
AdColony::AdColony(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
                   std::function<void()> destroyer)
    : _bridge(std::move(bridge)), _logger(std::move(logger)), _destroyer(std::move(destroyer)) {
    if (_logger) {
        _logger->Debug("AdColony: constructor");
    }
}

void AdColony::RegisterFactories() {
    Internal::RegisterAdapterFactories<IAdColony, AdColony, AdColonyImplEditor>();
}

} // namespace Ovra
