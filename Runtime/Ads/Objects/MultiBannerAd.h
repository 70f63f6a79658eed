// A banner waterfall: the highest-priority banner that has ever loaded is the one on screen.
#pragma once

#include "Runtime/Ads/Objects/IBannerAd.h"
#include "Runtime/Ads/Objects/IMultiAd.h"
#include "Runtime/Ads/Objects/ObservableAd.h"

#include <set>
#include <vector>

namespace Ovra {

class MultiBannerAd final : public Internal::ObservableAd<IBannerAd>, public IMultiAd<IBannerAd> {
public:
    // Items keep their insertion order as their priority.
    void AddItem(std::shared_ptr<IBannerAd> item) override;

    // Also starts loads on every item that never loaded.
    void SetIsVisible(bool value) override;
    void SetAnchor(std::pair<float, float> value) override;
    void SetPosition(std::pair<float, float> value) override;
    // The largest width and the largest height of the items; (0, 0) with none.
    std::pair<float, float> Size() override;
    void SetSize(std::pair<float, float> value) override;

    bool IsLoaded() override;
    // True on the first item to load. The banner on screen is not reloaded.
    Task<bool> Load() override;

private:
    void OnItemLoaded(IBannerAd* item);
    void ReselectActiveItem();
    Task<bool> LoadAttempt(IBannerAd& item);

    bool _visible = false;
    std::pair<float, float> _anchor{0.0f, 0.0f};
    std::pair<float, float> _position{0.0f, 0.0f};
    std::vector<std::shared_ptr<IBannerAd>> _items;
    ObserverHandle _handle;
    IBannerAd* _activeItem = nullptr;
    // Only grows: an item that loaded once keeps its place in the priority order.
    std::set<const IBannerAd*> _loadedItems;
};

} // namespace Ovra
