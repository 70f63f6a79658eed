// The ad formats of the ads configuration.
#pragma once

#include "Runtime/Ads/Objects/AdFormat.h"
#include "Runtime/Ads/Objects/IAd.h"

#include <memory>

namespace Ovra {

class IAdConfigManager {
public:
    virtual ~IAdConfigManager() = default;
    // A plain null ad for a format without configuration.
    virtual std::shared_ptr<IAd> CreateAd(AdFormat format) = 0;
};

} // namespace Ovra
