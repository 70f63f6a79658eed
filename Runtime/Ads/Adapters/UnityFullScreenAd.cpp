// Unity Ads placements.
#include "Runtime/Ads/Adapters/UnityFullScreenAd.h"

#include "Runtime/Ads/Adapters/UnityAds.h"
#include "Runtime/Core/Utils.h"

namespace Ovra {

// Forwards a placement's queries, loads and shows to the adapter under its own ad id, as long as
// the adapter lives.
UnityFullScreenAd::UnityFullScreenAd(Internal::IAsyncHelper<AdResult>& displayer,
                                     std::weak_ptr<UnityAds> plugin, std::string adId)
    : PluginFullScreenAd(displayer, std::move(plugin), std::move(adId)) {}

bool UnityFullScreenAd::IsLoaded() {
    const auto plugin = LivePlugin();
    return plugin && plugin->HasRewardedAd(AdId());
}

Task<bool> UnityFullScreenAd::Load() {
    if (const auto plugin = LivePlugin()) {
        // The reply is not awaited; the returned task carries the ready query's answer taken just
        // after the request, or false without an adapter.
        Utils::NoAwait([&] { return plugin->LoadRewardedAd(AdId()); });
    }
    return Task<bool>::FromResult(IsLoaded());
}

void UnityFullScreenAd::RequestShow(UnityAds& plugin) {
    plugin.ShowRewardedAd(AdId());
}

} // namespace Ovra
