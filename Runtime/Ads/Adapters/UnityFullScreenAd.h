// A Unity Ads placement shown full screen; the interstitial and rewarded kinds differ only in how a close
// reads.
#pragma once

#include "Runtime/Ads/Objects/IFullScreenAd.h"
#include "Runtime/Ads/Objects/ObservableAd.h"
#include "Runtime/Bridge/IAsyncHelper.h"

#include <memory>
#include <string>

namespace Ovra {

class UnityAds;

class UnityFullScreenAd : public Internal::ObservableAd<IFullScreenAd> {
public:
    bool IsLoaded() override;
    // Starts a load without waiting for it and yields whether the placement is ready now; a placement that
    // becomes ready later is seen by the next load or by the loaded event.
    Task<bool> Load() override;
    Task<AdResult> Show() override;

    // How the adapter's close event for this placement reads.
    virtual AdResult ClosedResult(bool rewarded) const = 0;
    void OnLoaded() { DispatchLoaded(); }

protected:
    UnityFullScreenAd(Internal::IAsyncHelper<AdResult>& displayer, std::weak_ptr<UnityAds> plugin,
                      std::string adId);

private:
    Internal::IAsyncHelper<AdResult>* _displayer;
    std::weak_ptr<UnityAds> _plugin;
    std::string _adId;
};

} // namespace Ovra
