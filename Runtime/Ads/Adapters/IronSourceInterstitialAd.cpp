// ironSource's interstitial.
#include "Runtime/Ads/Adapters/IronSourceInterstitialAd.h"

#include "Runtime/Ads/Adapters/IronSource.h"

namespace Ovra {

// Loads and shows the interstitial through the adapter and turns the adapter's events back into
// results. A load stays pending in _loader until OnLoaded or OnFailedToLoad settles it, while a
// show is settled through the displayer shared with the adapter. Events that find nothing pending
// settle nothing.
IronSourceInterstitialAd::IronSourceInterstitialAd(Internal::IAsyncHelper<AdResult>& displayer,
                                                   std::weak_ptr<IronSource> plugin, std::string network,
                                                   std::string adId)
    : PluginFullScreenAd(displayer, std::move(plugin), std::move(adId)), _network(std::move(network)) {}

bool IronSourceInterstitialAd::IsLoaded() {
    const auto plugin = LivePlugin();
    return plugin && plugin->HasInterstitialAd();
}

Task<bool> IronSourceInterstitialAd::Load() {
    return _loader.Process(
        [this] {
            if (const auto plugin = LivePlugin()) {
                plugin->LoadInterstitialAd();
            } else {
                // Without an adapter no event will ever come, so the load has to be ended here or
                // it would stay pending.
                _loader.Resolve(false);
            }
        },
        [](const bool&) {});
}

void IronSourceInterstitialAd::RequestShow(IronSource& plugin) {
    plugin.ShowInterstitialAd(AdId());
}

void IronSourceInterstitialAd::OnLoaded() {
    // A loaded event nobody asked for reports no load result, but observers still hear that an ad
    // is loaded.
    if (_loader.IsProcessing()) {
        _loader.Resolve(true);
        DispatchLoadResult(AdLoadResult{_network, true, 0, ""});
    }
    DispatchLoaded();
}

void IronSourceInterstitialAd::OnFailedToLoad(std::int32_t code, const std::string& message) {
    // A failure with no load pending is dropped, with no notice to observers.
    if (_loader.IsProcessing()) {
        _loader.Resolve(false);
        DispatchLoadResult(AdLoadResult{_network, false, code, message});
    }
}

void IronSourceInterstitialAd::OnFailedToShow() {
    if (Displayer().IsProcessing()) {
        Displayer().Resolve(AdResult::Failed);
    }
}

} // namespace Ovra
