// Stands in for an ad of a network that is missing: never loaded, loads succeed half of the time after a
// second, and nothing is ever dispatched.
#pragma once

#include "Engine2D/Random.h"
#include "Runtime/Ads/Objects/IAd.h"
#include "Runtime/Ads/Objects/ObservableAd.h"
#include "Runtime/Core/TaskCombinators.h"

namespace Ovra {

template <class Interface = IAd>
class NullAd : public Internal::ObservableAd<Interface> {
public:
    bool IsLoaded() override { return false; }
    Task<bool> Load() override { return SimulatedLoad(); }

protected:
    // Waits like a network would before it answers.
    static constexpr double SIMULATED_DELAY_SECONDS = 1.0;

private:
    // Static: it touches nothing of the ad, so the ad may go while it waits.
    static Task<bool> SimulatedLoad() {
        co_await Delay(SIMULATED_DELAY_SECONDS);
        co_return Engine2D::Random::Shared().Range(0, 2) == 0;
    }
};

} // namespace Ovra
