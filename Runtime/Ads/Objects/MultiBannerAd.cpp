// Banner waterfall.
#include "Runtime/Ads/Objects/MultiBannerAd.h"

#include "Runtime/Ads/Objects/FirstTrue.h"
#include "Runtime/Core/Utils.h"

#include <algorithm>
#include <stdexcept>

namespace Ovra {

// Keeps banners in priority order and presents one of them. An item's load event records it in
// _loadedItems, and ReselectActiveItem then picks the earliest recorded item. SetIsVisible runs
// the same selection and also starts loads for items not yet recorded, while the geometry setters
// go to every item. Load combines one attempt per item through FirstTrue.
void MultiBannerAd::AddItem(std::shared_ptr<IBannerAd> item) {
    if (!item) {
        throw std::invalid_argument("A banner waterfall item cannot be empty");
    }
    _items.push_back(item);
    item->SetIsVisible(_visible);
    auto forwarder = Forwarder();
    forwarder.OnLoaded = [this, raw = item.get()] { OnItemLoaded(raw); };
    Observe(_handle, item, std::move(forwarder));
}

void MultiBannerAd::OnItemLoaded(IBannerAd* item) {
    _loadedItems.insert(item);
    ReselectActiveItem();
    DispatchLoaded();
}

void MultiBannerAd::ReselectActiveItem() {
    IBannerAd* const previous = _activeItem;
    // With items A, B and C, of which B and C have loaded, the search stops at B; once A loads, A
    // takes over and B is hidden.
    const auto first = std::find_if(_items.begin(), _items.end(),
                                    [this](const auto& item) { return _loadedItems.contains(item.get()); });
    // With nothing loaded yet, the active item stays null and no banner is touched.
    if (first != _items.end()) {
        _activeItem = first->get();
    }
    if (_activeItem != nullptr) {
        _activeItem->SetIsVisible(_visible);
    }
    // The old banner is hidden after the new one is shown, so the switch leaves no moment with
    // neither.
    if (previous != nullptr && previous != _activeItem) {
        previous->SetIsVisible(false);
    }
}

void MultiBannerAd::SetIsVisible(bool value) {
    _visible = value;
    ReselectActiveItem();
    for (const auto& item : _items) {
        if (!_loadedItems.contains(item.get())) {
            Utils::NoAwait([&item] { return item->Load(); });
        }
    }
}

void MultiBannerAd::SetAnchor(std::pair<float, float> value) {
    _anchor = value;
    for (const auto& item : _items) {
        item->SetAnchor(value);
    }
}

void MultiBannerAd::SetPosition(std::pair<float, float> value) {
    _position = value;
    for (const auto& item : _items) {
        item->SetPosition(value);
    }
}

std::pair<float, float> MultiBannerAd::Size() {
    // Width and height are maximised separately, so the result may match no single item: 320x50
    // and 300x250 give 320x250.
    std::pair<float, float> largest{0.0f, 0.0f};
    for (const auto& item : _items) {
        const auto size = item->Size();
        largest = {std::max(largest.first, size.first), std::max(largest.second, size.second)};
    }
    return largest;
}

void MultiBannerAd::SetSize(std::pair<float, float> value) {
    for (const auto& item : _items) {
        item->SetSize(value);
    }
}

bool MultiBannerAd::IsLoaded() {
    return std::any_of(_items.begin(), _items.end(), [](const auto& item) { return item->IsLoaded(); });
}

Task<bool> MultiBannerAd::LoadAttempt(IBannerAd& item) {
    // The active item is also in _loadedItems, so this check must come first; otherwise the banner
    // already on screen would win the race at once. Its false leaves the outcome to the other
    // items.
    if (&item == _activeItem && _visible) {
        return Task<bool>::FromResult(false);
    }
    if (_loadedItems.contains(&item)) {
        return Task<bool>::FromResult(true);
    }
    return item.Load();
}

Task<bool> MultiBannerAd::Load() {
    std::vector<Task<bool>> attempts;
    attempts.reserve(_items.size());
    for (const auto& item : _items) {
        attempts.push_back(LoadAttempt(*item));
    }
    return Internal::FirstTrue::Of(attempts);
}

} // namespace Ovra
