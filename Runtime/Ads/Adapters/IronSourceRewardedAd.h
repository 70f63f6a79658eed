// ironSource's one rewarded ad: the SDK keeps it loaded by itself, so a load only asks whether it is ready.
#pragma once

#include "Runtime/Ads/Adapters/PluginFullScreenAd.h"

namespace Ovra {

class IronSource;

class IronSourceRewardedAd final : public Internal::PluginFullScreenAd<IronSource> {
public:
    IronSourceRewardedAd(Internal::IAsyncHelper<AdResult>& displayer, std::weak_ptr<IronSource> plugin,
                         std::string adId);

    bool IsLoaded() override;
    // The ready query's answer at once; nothing is sent.
    Task<bool> Load() override { return Task<bool>::FromResult(IsLoaded()); }

    // The adapter's network-wide events; the load event carries no load result.
    void OnLoaded() { DispatchLoaded(); }
    void OnClicked() { DispatchClicked(); }

private:
    void RequestShow(IronSource& plugin) override;
};

} // namespace Ovra
