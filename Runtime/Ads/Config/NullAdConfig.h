// An ad entry whose format id the package does not know: it reads nothing and builds a null ad.
#pragma once

#include "Runtime/Ads/Config/IAdConfig.h"
#include "Runtime/Ads/Objects/NullAd.h"

namespace Ovra {

class NullAdConfig final : public IAdConfig {
public:
    AdFormat Format() const override { return AdFormat::Null; }
    std::shared_ptr<IAd> CreateAd(INetworkConfigManager&) override { return std::make_shared<NullAd<>>(); }
};

} // namespace Ovra
