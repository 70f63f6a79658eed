// ironSource's one rewarded ad: the SDK keeps it loaded by itself, so a load only asks whether it is ready.
#pragma once

#include "Runtime/Ads/Objects/IFullScreenAd.h"
#include "Runtime/Ads/Objects/ObservableAd.h"
#include "Runtime/Bridge/IAsyncHelper.h"

#include <memory>
#include <string>

namespace Ovra {

class IronSource;

class IronSourceRewardedAd final : public Internal::ObservableAd<IFullScreenAd> {
public:
    IronSourceRewardedAd(Internal::IAsyncHelper<AdResult>& displayer, std::weak_ptr<IronSource> plugin,
                         std::string network, std::string adId);

    bool IsLoaded() override;
    // The ready query's answer at once; nothing is sent.
    Task<bool> Load() override { return Task<bool>::FromResult(IsLoaded()); }
    Task<AdResult> Show() override;

    // The adapter's network-wide events; the load event carries no load result.
    void OnLoaded() { DispatchLoaded(); }
    void OnClicked() { DispatchClicked(); }

private:
    Internal::IAsyncHelper<AdResult>* _displayer;
    std::weak_ptr<IronSource> _plugin;
    std::string _network;
    std::string _adId;
};

} // namespace Ovra
