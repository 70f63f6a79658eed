// ironSource's rewarded ad.
#include "Runtime/Ads/Adapters/IronSourceRewardedAd.h"

#include "Runtime/Ads/Adapters/IronSource.h"

namespace Ovra {

IronSourceRewardedAd::IronSourceRewardedAd(Internal::IAsyncHelper<AdResult>& displayer,
                                           std::weak_ptr<IronSource> plugin, std::string network,
                                           std::string adId)
    : _displayer(&displayer), _plugin(std::move(plugin)), _network(std::move(network)),
      _adId(std::move(adId)) {}

bool IronSourceRewardedAd::IsLoaded() {
    const auto plugin = _plugin.lock();
    return plugin && plugin->HasRewardedAd();
}

Task<AdResult> IronSourceRewardedAd::Show() {
    return _displayer->Process(
        [this] {
            if (const auto plugin = _plugin.lock()) {
                plugin->ShowRewardedAd(_adId);
            } else {
                _displayer->Resolve(AdResult::Failed);
            }
        },
        [](const AdResult&) {});
}

} // namespace Ovra
