// A Unity Ads placement shown full screen; the interstitial and rewarded kinds differ only in how a close
// reads.
#pragma once

#include "Runtime/Ads/Adapters/PluginFullScreenAd.h"

namespace Ovra {

class UnityAds;

class UnityFullScreenAd : public Internal::PluginFullScreenAd<UnityAds> {
public:
    bool IsLoaded() override;
    // Starts a load without waiting for it and yields whether the placement is ready now; a placement that
    // becomes ready later is seen by the next load or by the loaded event.
    Task<bool> Load() override;

    // How the adapter's close event for this placement reads.
    virtual AdResult ClosedResult(bool rewarded) const = 0;
    void OnLoaded() { DispatchLoaded(); }

protected:
    UnityFullScreenAd(Internal::IAsyncHelper<AdResult>& displayer, std::weak_ptr<UnityAds> plugin,
                      std::string adId);

private:
    void RequestShow(UnityAds& plugin) override;
};

} // namespace Ovra
