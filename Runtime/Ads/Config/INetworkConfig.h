// One ad network of the ads configuration: started at initialisation, then asked for ads by format and id.
#pragma once

#include "Runtime/Ads/Objects/AdFormat.h"
#include "Runtime/Ads/Objects/AdNetwork.h"
#include "Runtime/Ads/Objects/IAd.h"

#include <memory>
#include <string>

namespace Ovra {

class INetworkConfig {
public:
    virtual ~INetworkConfig() = default;
    virtual Task<void> Initialize() = 0;
    virtual AdNetwork Network() const = 0;
    // Null when the network's SDK refused to create the ad.
    virtual std::shared_ptr<IAd> CreateAd(AdFormat format, const std::string& id) = 0;
};

} // namespace Ovra
