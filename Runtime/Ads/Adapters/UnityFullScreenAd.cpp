// Unity Ads placements.
#include "Runtime/Ads/Adapters/UnityFullScreenAd.h"

#include "Runtime/Ads/Adapters/UnityAds.h"
#include "Runtime/Core/Utils.h"

namespace Ovra {

UnityFullScreenAd::UnityFullScreenAd(Internal::IAsyncHelper<AdResult>& displayer,
                                     std::weak_ptr<UnityAds> plugin, std::string adId)
    : _displayer(&displayer), _plugin(std::move(plugin)), _adId(std::move(adId)) {}

bool UnityFullScreenAd::IsLoaded() {
    const auto plugin = _plugin.lock();
    return plugin && plugin->HasRewardedAd(_adId);
}

Task<bool> UnityFullScreenAd::Load() {
    if (const auto plugin = _plugin.lock()) {
        Utils::NoAwait([&] { return plugin->LoadRewardedAd(_adId); });
    }
    return Task<bool>::FromResult(IsLoaded());
}

Task<AdResult> UnityFullScreenAd::Show() {
    return _displayer->Process(
        [this] {
            if (const auto plugin = _plugin.lock()) {
                plugin->ShowRewardedAd(_adId);
            } else {
                _displayer->Resolve(AdResult::Failed);
            }
        },
        [](const AdResult&) {});
}

} // namespace Ovra
