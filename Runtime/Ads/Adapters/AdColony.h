// The AdColony adapter: the SDK is started by its plugin alone; the package asks nothing of it.
#pragma once

#include "Runtime/Ads/Adapters/IAdColony.h"
#include "Runtime/Core/ILogger.h"

#include <functional>
#include <memory>

namespace Ovra {

class IMessageBridge;

class AdColony final : public IAdColony {
public:
    AdColony(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
             std::function<void()> destroyer);

    static void RegisterFactories();

private:
    std::shared_ptr<IMessageBridge> _bridge;
    std::shared_ptr<ILogger> _logger;
    std::function<void()> _destroyer;
};

class AdColonyImplEditor final : public IAdColony {};

} // namespace Ovra
