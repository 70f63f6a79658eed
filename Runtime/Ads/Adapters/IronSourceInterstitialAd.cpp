// ironSource's interstitial.
#include "Runtime/Ads/Adapters/IronSourceInterstitialAd.h"

#include "Runtime/Ads/Adapters/IronSource.h"

namespace Ovra {

IronSourceInterstitialAd::IronSourceInterstitialAd(Internal::IAsyncHelper<AdResult>& displayer,
                                                   std::weak_ptr<IronSource> plugin, std::string network,
                                                   std::string adId)
    : _displayer(&displayer), _plugin(std::move(plugin)), _network(std::move(network)),
      _adId(std::move(adId)) {}

bool IronSourceInterstitialAd::IsLoaded() {
    const auto plugin = _plugin.lock();
    return plugin && plugin->HasInterstitialAd();
}

Task<bool> IronSourceInterstitialAd::Load() {
    return _loader.Process(
        [this] {
            if (const auto plugin = _plugin.lock()) {
                plugin->LoadInterstitialAd();
            } else {
                _loader.Resolve(false);
            }
        },
        [](const bool&) {});
}

Task<AdResult> IronSourceInterstitialAd::Show() {
    return _displayer->Process(
        [this] {
            if (const auto plugin = _plugin.lock()) {
                plugin->ShowInterstitialAd(_adId);
            } else {
                _displayer->Resolve(AdResult::Failed);
            }
        },
        [](const AdResult&) {});
}

void IronSourceInterstitialAd::OnLoaded() {
    if (_loader.IsProcessing()) {
        _loader.Resolve(true);
        DispatchLoadResult(AdLoadResult{_network, true, 0, ""});
    }
    DispatchLoaded();
}

void IronSourceInterstitialAd::OnFailedToLoad(std::int32_t code, const std::string& message) {
    if (_loader.IsProcessing()) {
        _loader.Resolve(false);
        DispatchLoadResult(AdLoadResult{_network, false, code, message});
    }
}

void IronSourceInterstitialAd::OnFailedToShow() {
    if (_displayer->IsProcessing()) {
        _displayer->Resolve(AdResult::Failed);
    }
}

} // namespace Ovra
