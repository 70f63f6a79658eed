// Late-bound full-screen ad.
#include "Runtime/Ads/Objects/LazyFullScreenAd.h"

#include "Runtime/Core/Utils.h"

#include <stdexcept>

namespace Ovra {

// Paces shows with a capper shared between ads. Show locks it, starts the attached ad's show and
// leaves the release to ShowLocked, which unlocks and caps whether the show returns or throws.
LazyFullScreenAd::LazyFullScreenAd(std::shared_ptr<ICapper> displayCapper)
    : _displayCapper(std::move(displayCapper)) {
    if (!_displayCapper) {
        throw std::invalid_argument("A lazy full-screen ad needs a display capper");
    }
}

void LazyFullScreenAd::SetAd(std::shared_ptr<IFullScreenAd> value) {
    _handle.Clear();
    if (!value) {
        return;
    }
    Observe(_handle, value, Forwarder());
    _ad = std::move(value);
    Utils::NoAwait([this] { return _ad->Load(); });
}

Task<AdResult> LazyFullScreenAd::Show() {
    // Checked before the capper, so an unattached ad yields NotInitialized even while another ad's
    // show holds the lock.
    if (!_ad) {
        return Task<AdResult>::FromResult(AdResult::NotInitialized);
    }
    if (_displayCapper->IsCapped()) {
        return Task<AdResult>::FromResult(AdResult::Capped);
    }
    _displayCapper->Lock();
    // An exception thrown while starting the show becomes a failed task, so it too reaches
    // ShowLocked and the lock taken above is released.
    Task<AdResult> show = [this] {
        try {
            return _ad->Show();
        } catch (...) {
            return Task<AdResult>::FromException(std::current_exception());
        }
    }();
    return ShowLocked(_displayCapper, std::move(show));
}

Task<AdResult> LazyFullScreenAd::ShowLocked(std::shared_ptr<ICapper> capper, Task<AdResult> show) {
    AdResult result = AdResult::Failed;
    try {
        result = co_await show;
    } catch (...) {
        // A failed show must not leave every full-screen ad capped for the rest of the run.
        capper->Unlock();
        capper->Cap();
        throw;
    }
    // Capping here rather than at the start makes the pause count from the end of the show.
    capper->Unlock();
    capper->Cap();
    co_return result;
}

} // namespace Ovra
