// ironSource's one interstitial: loaded and shown through the network-wide messages, no ad id of its own.
#pragma once

#include "Runtime/Ads/Objects/IFullScreenAd.h"
#include "Runtime/Ads/Objects/ObservableAd.h"
#include "Runtime/Bridge/AsyncHelper.h"

#include <memory>
#include <string>

namespace Ovra {

class IronSource;

class IronSourceInterstitialAd final : public Internal::ObservableAd<IFullScreenAd> {
public:
    IronSourceInterstitialAd(Internal::IAsyncHelper<AdResult>& displayer, std::weak_ptr<IronSource> plugin,
                             std::string network, std::string adId);

    bool IsLoaded() override;
    // One load request at a time; later callers share its result.
    Task<bool> Load() override;
    Task<AdResult> Show() override;

    // The adapter's network-wide events.
    void OnLoaded();
    void OnFailedToLoad(std::int32_t code, const std::string& message);
    void OnFailedToShow();
    void OnClicked() { DispatchClicked(); }

private:
    Internal::IAsyncHelper<AdResult>* _displayer;
    std::weak_ptr<IronSource> _plugin;
    std::string _network;
    std::string _adId;
    Internal::AsyncHelper<bool> _loader;
};

} // namespace Ovra
