// Where the ad of a format comes from: one network ad unit, or a waterfall of them.
#pragma once

#include "Runtime/Ads/Config/INetworkConfigManager.h"

#include <memory>

namespace Ovra {

template <class T>
class IAdInstanceConfig {
public:
    virtual ~IAdInstanceConfig() = default;
    // Never null: an ad the networks cannot give is stood in for by a null ad of the kind.
    virtual std::shared_ptr<T> CreateAd(INetworkConfigManager& manager) = 0;
};

} // namespace Ovra
