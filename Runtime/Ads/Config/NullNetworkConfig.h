// A network id the package does not know: nothing to start, and every ad is a null ad.
#pragma once

#include "Runtime/Ads/Config/NetworkConfigBase.h"

namespace Ovra {

class NullNetworkConfig final : public Internal::NetworkConfigBase {
public:
    Task<void> Initialize() override { return Task<void>::CompletedTask(); }
    AdNetwork Network() const override { return AdNetwork::Null; }
};

} // namespace Ovra
