// A full-screen waterfall: each item in priority order gets the show until one does more than fail.
#pragma once

#include "Runtime/Ads/Objects/IFullScreenAd.h"
#include "Runtime/Ads/Objects/IMultiAd.h"
#include "Runtime/Ads/Objects/LifetimeToken.h"
#include "Runtime/Ads/Objects/ObservableAd.h"

#include <vector>

namespace Ovra {

class MultiFullScreenAd final : public Internal::ObservableAd<IFullScreenAd>, public IMultiAd<IFullScreenAd> {
public:
    void AddItem(std::shared_ptr<IFullScreenAd> item) override;

    bool IsLoaded() override;
    // True on the first item to load; an item that is loaded counts at once.
    Task<bool> Load() override;
    // `Failed` from an item passes the turn on; every other result ends the waterfall. Every item left not
    // loaded behind the show gets a new load.
    Task<AdResult> Show() override;

private:
    std::vector<std::shared_ptr<IFullScreenAd>> _items;
    ObserverHandle _handle;
    Internal::LifetimeToken _lifetime;
};

} // namespace Ovra
