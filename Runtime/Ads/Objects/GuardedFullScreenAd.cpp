// Guarded full-screen show.
#include "Runtime/Ads/Objects/GuardedFullScreenAd.h"

namespace Ovra {

// Marks the ad as displaying and forgets its load before the inner show starts, so a second call
// during the wait gets Failed; both a result and an exception clear the mark.
Task<AdResult> GuardedFullScreenAd::Show() {
    if (!IsLoaded() || IsLoading() || _displaying) {
        co_return AdResult::Failed;
    }
    _displaying = true;
    ForgetLoaded();
    const auto alive = Lifetime().Watch();
    AdResult result = AdResult::Failed;
    try {
        result = co_await _ad->Show();
    } catch (...) {
        if (!alive.expired()) {
            _displaying = false;
        }
        throw;
    }
    if (!alive.expired()) {
        _displaying = false;
    }
    co_return result;
}

} // namespace Ovra
