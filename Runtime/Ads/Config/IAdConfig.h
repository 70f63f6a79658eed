// The configuration of one ad format: its instance and its pacing.
#pragma once

#include "Runtime/Ads/Config/INetworkConfigManager.h"
#include "Runtime/Ads/Objects/AdFormat.h"

#include <memory>

namespace Ovra {

class IAdConfig {
public:
    virtual ~IAdConfig() = default;
    virtual AdFormat Format() const = 0;
    // A new paced ad object around the instance's ad on every call.
    virtual std::shared_ptr<IAd> CreateAd(INetworkConfigManager& manager) = 0;
};

} // namespace Ovra
