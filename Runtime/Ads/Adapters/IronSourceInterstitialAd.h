// ironSource's one interstitial: loaded and shown through the network-wide messages, no ad id of its own.
#pragma once

#include "Runtime/Ads/Adapters/PluginFullScreenAd.h"
#include "Runtime/Bridge/AsyncHelper.h"

namespace Ovra {

class IronSource;

class IronSourceInterstitialAd final : public Internal::PluginFullScreenAd<IronSource> {
public:
    IronSourceInterstitialAd(Internal::IAsyncHelper<AdResult>& displayer, std::weak_ptr<IronSource> plugin,
                             std::string network, std::string adId);

    bool IsLoaded() override;
    // One load request at a time; later callers share its result.
    Task<bool> Load() override;

    // The adapter's network-wide events.
    void OnLoaded();
    void OnFailedToLoad(std::int32_t code, const std::string& message);
    void OnFailedToShow();
    void OnClicked() { DispatchClicked(); }

private:
    void RequestShow(IronSource& plugin) override;

    std::string _network;
    Internal::AsyncHelper<bool> _loader;
};

} // namespace Ovra
