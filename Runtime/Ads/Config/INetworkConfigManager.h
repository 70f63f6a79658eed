// The networks of the ads configuration, as the ad configs reach them.
#pragma once

#include "Runtime/Ads/Objects/AdFormat.h"
#include "Runtime/Ads/Objects/AdNetwork.h"
#include "Runtime/Ads/Objects/IAd.h"

#include <memory>
#include <string>

namespace Ovra {

class INetworkConfigManager {
public:
    virtual ~INetworkConfigManager() = default;
    virtual Task<void> Initialize() = 0;
    // A plain null ad when the network is not listed; null when its SDK refused the ad.
    virtual std::shared_ptr<IAd> CreateAd(AdNetwork network, AdFormat format, const std::string& id) = 0;
};

} // namespace Ovra
