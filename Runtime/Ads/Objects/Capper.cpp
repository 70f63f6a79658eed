// Interval capper.
#include "Runtime/Ads/Objects/Capper.h"

#include "Runtime/Ads/Objects/RealTimeWait.h"
#include "Runtime/Core/Utils.h"

namespace Ovra {

void Capper::Cap() {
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
