// The full-screen ad the game holds before the real one exists; shows pass a display capper shared by all.
#pragma once

#include "Runtime/Ads/Objects/ICapper.h"
#include "Runtime/Ads/Objects/IFullScreenAd.h"
#include "Runtime/Ads/Objects/ObservableAd.h"

namespace Ovra {

class LazyFullScreenAd final : public Internal::ObservableAd<IFullScreenAd> {
public:
    // Shared with the other full-screen ads, so no two are shown at once.
    explicit LazyFullScreenAd(std::shared_ptr<ICapper> displayCapper);

    // Attaches the real ad and starts its load. None only stops the forwarding.
    void SetAd(std::shared_ptr<IFullScreenAd> value);

    bool IsLoaded() override { return _ad ? _ad->IsLoaded() : false; }
    Task<bool> Load() override { return _ad ? _ad->Load() : Task<bool>::FromResult(false); }
    // `NotInitialized` before an ad is attached; `Capped` while any full-screen ad shows and just after.
    Task<AdResult> Show() override;

private:
    // Static: the capper must be unlocked when the show ends even if this ad is gone by then.
    static Task<AdResult> ShowLocked(std::shared_ptr<ICapper> capper, Task<AdResult> show);

    std::shared_ptr<IFullScreenAd> _ad;
    std::shared_ptr<ICapper> _displayCapper;
    ObserverHandle _handle;
};

} // namespace Ovra
