// ironSource's rewarded ad.
#include "Runtime/Ads/Adapters/IronSourceRewardedAd.h"

#include "Runtime/Ads/Adapters/IronSource.h"

namespace Ovra {

// Forwards ready queries and shows of the rewarded ad to the adapter, which it holds weakly.
IronSourceRewardedAd::IronSourceRewardedAd(Internal::IAsyncHelper<AdResult>& displayer,
                                           std::weak_ptr<IronSource> plugin, std::string adId)
    : PluginFullScreenAd(displayer, std::move(plugin), std::move(adId)) {}

bool IronSourceRewardedAd::IsLoaded() {
    // The local shared pointer keeps the adapter alive during the query; once it is gone the
    // answer is false.
    const auto plugin = LivePlugin();
    return plugin && plugin->HasRewardedAd();
}

void IronSourceRewardedAd::RequestShow(IronSource& plugin) {
    plugin.ShowRewardedAd(AdId());
}

} // namespace Ovra
