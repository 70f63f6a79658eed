// Simulated full-screen show.
#include "Runtime/Ads/Objects/NullFullScreenAd.h"

#include <array>

namespace Ovra {

Task<AdResult> NullFullScreenAd::SimulatedShow() {
    // Eight equally likely draws; `Capped` is never simulated, its draw yields `Canceled` as well.
    static constexpr std::array<AdResult, 8> draws = {
        AdResult::Failed,        AdResult::Canceled, AdResult::Completed,  AdResult::NotInitialized,
        AdResult::NotConfigured, AdResult::Canceled, AdResult::NoInternet, AdResult::NotLoaded,
    };
    co_await Delay(SIMULATED_DELAY_SECONDS);
    co_return draws[static_cast<std::size_t>(Engine2D::Random::Shared().Range(0, 8))];
}

} // namespace Ovra
