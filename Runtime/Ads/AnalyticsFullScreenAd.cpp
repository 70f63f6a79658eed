// Full-screen shows reported to analytics.
#include "Runtime/Ads/AnalyticsFullScreenAd.h"

#include "Runtime/Ads/AdEvent.h"

#include <stdexcept>

namespace Ovra {

// Wraps a full-screen ad so that each finished show becomes one logged event, while the ad's own
// events are forwarded to this wrapper's observers. Both pointers are checked before observing,
// since later calls use them unchecked.
AnalyticsFullScreenAd::AnalyticsFullScreenAd(std::shared_ptr<IFullScreenAd> ad,
                                             std::shared_ptr<IAnalyticsManager> manager, AdFormat format)
    : _ad(std::move(ad)), _manager(std::move(manager)), _format(format) {
    if (!_ad || !_manager) {
        throw std::invalid_argument("An analytics full-screen ad needs an ad and an analytics manager");
    }
    Observe(_handle, _ad, Forwarder());
}

Task<AdResult> AnalyticsFullScreenAd::Show() {
    // The inner show starts here; the coroutine gets its own reference to the manager.
    return ShowAndReport(_ad->Show(), _manager, _format);
}

Task<AdResult> AnalyticsFullScreenAd::ShowAndReport(Task<AdResult> show,
                                                    std::shared_ptr<IAnalyticsManager> manager,
                                                    AdFormat format) {
    // An exception leaving this await would skip the event.
    const AdResult result = co_await show;
    manager->LogEvent(std::make_shared<AdEvent>(format, result));
    co_return result;
}

} // namespace Ovra
