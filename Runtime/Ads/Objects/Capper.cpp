// Interval capper.
#include "Runtime/Ads/Objects/Capper.h"

#include "Runtime/Ads/Objects/RealTimeWait.h"
#include "Runtime/Core/Utils.h"

namespace Ovra {

void Capper::Cap() {
    // A zero interval releases at once: waiting for the next timer pass would refuse a second load in the
    // same frame and start the retry loop for nothing.
    if (Internal::RealTimeWait::WholeMilliseconds(_interval) <= 0.0) {
        return;
    }
    _capped = true;
    Utils::NoAwait([this] { return UncapLater(); });
}

Task<void> Capper::UncapLater() {
    const auto alive = _lifetime.Watch();
    co_await Internal::RealTimeWait::For(_interval);
    if (!alive.expired()) {
        _capped = false;
    }
}

} // namespace Ovra
