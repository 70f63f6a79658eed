// Full-screen waterfall.
#include "Runtime/Ads/Objects/MultiFullScreenAd.h"

#include "Runtime/Ads/Objects/FirstTrue.h"
#include "Runtime/Core/Utils.h"

#include <algorithm>
#include <stdexcept>

namespace Ovra {

namespace {

// Runs a full-screen show through the items in the order they were added, moving on while the
// result is Failed. Item events reach this ad's observers through forwarders registered on one
// shared handle. Loading asks the items together, while showing waits for them one by one and
// starts a load on those left unloaded.
void ReloadIfNeeded(const std::shared_ptr<IFullScreenAd>& item) {
    if (!item->IsLoaded()) {
        Utils::NoAwait([&item] { return item->Load(); });
    }
}

} // namespace

void MultiFullScreenAd::AddItem(std::shared_ptr<IFullScreenAd> item) {
    if (!item) {
        throw std::invalid_argument("A full-screen waterfall item cannot be empty");
    }
    _items.push_back(item);
    Observe(_handle, item, Forwarder());
}

bool MultiFullScreenAd::IsLoaded() {
    return std::any_of(_items.begin(), _items.end(), [](const auto& item) { return item->IsLoaded(); });
}

Task<bool> MultiFullScreenAd::Load() {
    std::vector<Task<bool>> attempts;
    attempts.reserve(_items.size());
    for (const auto& item : _items) {
        // A loaded item enters as an already finished true, so it is not loaded again.
        attempts.push_back(item->IsLoaded() ? Task<bool>::FromResult(true) : item->Load());
    }
    return Internal::FirstTrue::Of(attempts);
}

Task<AdResult> MultiFullScreenAd::Show() {
    const auto alive = _lifetime.Watch();
    AdResult result = AdResult::Failed;
    // By index: the list is fixed once built, and nothing of a waterfall that went is touched after a wait.
    for (std::size_t index = 0; index < _items.size(); ++index) {
        // After Failed then Completed, a third item is not shown, yet the loop still reaches it to
        // reload it.
        if (result == AdResult::Failed) {
            result = co_await _items[index]->Show();
            if (alive.expired()) {
                co_return result;
            }
        }
        ReloadIfNeeded(_items[index]);
    }
    co_return result;
}

} // namespace Ovra
