// A full-screen ad of a missing network: after a second, a show ends with a randomly drawn result.
#pragma once

#include "Runtime/Ads/Objects/IFullScreenAd.h"
#include "Runtime/Ads/Objects/NullAd.h"

namespace Ovra {

class NullFullScreenAd final : public NullAd<IFullScreenAd> {
public:
    Task<AdResult> Show() override { return SimulatedShow(); }

private:
    static Task<AdResult> SimulatedShow();
};

} // namespace Ovra
