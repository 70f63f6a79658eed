// A full-screen ad that reports every show, whatever its result, as one ad event.
#pragma once

#include "Runtime/Ads/Objects/AdFormat.h"
#include "Runtime/Ads/Objects/IFullScreenAd.h"
#include "Runtime/Ads/Objects/ObservableAd.h"
#include "Runtime/Services/IAnalyticsManager.h"

namespace Ovra {

class AnalyticsFullScreenAd final : public Internal::ObservableAd<IFullScreenAd> {
public:
    AnalyticsFullScreenAd(std::shared_ptr<IFullScreenAd> ad, std::shared_ptr<IAnalyticsManager> manager,
                          AdFormat format);

    bool IsLoaded() override { return _ad->IsLoaded(); }
    Task<bool> Load() override { return _ad->Load(); }
    Task<AdResult> Show() override;

private:
    // Static: the event is still logged when this wrapper is gone before the show ends.
    static Task<AdResult> ShowAndReport(Task<AdResult> show, std::shared_ptr<IAnalyticsManager> manager,
                                        AdFormat format);

    std::shared_ptr<IFullScreenAd> _ad;
    std::shared_ptr<IAnalyticsManager> _manager;
    AdFormat _format;
    ObserverHandle _handle;
};

} // namespace Ovra
