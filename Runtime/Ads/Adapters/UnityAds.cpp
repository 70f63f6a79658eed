// Unity Ads over the bridge.
#include "Runtime/Ads/Adapters/UnityAds.h"

#include "Runtime/Ads/Adapters/AdapterFactories.h"
#include "Runtime/Ads/Adapters/UnityInterstitialAd.h"
#include "Runtime/Ads/Adapters/UnityRewardedAd.h"
#include "Runtime/Ads/Objects/GuardedFullScreenAd.h"
#include "Runtime/Ads/Objects/NullBannerAd.h"
#include "Runtime/Ads/Objects/NullFullScreenAd.h"
#include "Runtime/Bridge/JsonReply.h"
#include "Runtime/Bridge/JsonWriter.h"
#include "Runtime/Core/Utils.h"

namespace Ovra {

using Internal::AdapterCore;
using Internal::JsonReply;

// Runs Unity Ads through the bridge and keeps one ad object per placement id. Callers get a
// guarded wrapper, while bridge events are matched by id to the ad inside it. A show raises
// _displaying and calls the native side; the failure or close event lowers the flag and resolves
// the displayer shared by all placements. Handlers are registered last in the constructor, when
// the members they use exist.
UnityAds::UnityAds(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
                   std::function<void()> destroyer)
    : _core(AdapterCore::Create(bridge, std::move(logger), "UnityAds", "UnityAdsBridge", "unity_ads")),
      _destroyer(std::move(destroyer)), _handlers(bridge) {
    _core->Log("constructor");
    ListenToEvents();
}

// The bridge takes a single string, so both settings travel as one JSON object, such as {"gameId":
// "123", "testModeEnabled": true}.
Task<bool> UnityAds::Initialize(const std::string& gameId, bool testModeEnabled) {
    return _core->Initialize(
        Internal::JsonWriter().String("gameId", gameId).Bool("testModeEnabled", testModeEnabled).ToString());
}

std::shared_ptr<IBannerAd> UnityAds::CreateBannerAd(const std::string& adId, UnityBannerAdSize adSize) {
    return _core->CreateBannerAd(adId, static_cast<std::int32_t>(adSize), ToString(adSize), "UnityBannerAd");
}

std::shared_ptr<IFullScreenAd> UnityAds::CreateInterstitialAd(const std::string& adId) {
    return CreatePlacement<UnityInterstitialAd>(adId);
}

std::shared_ptr<IFullScreenAd> UnityAds::CreateRewardedAd(const std::string& adId) {
    return CreatePlacement<UnityRewardedAd>(adId);
}

template <class Ad>
std::shared_ptr<IFullScreenAd> UnityAds::CreatePlacement(const std::string& adId) {
    // The id alone is the key, so the first call also fixes the kind: an id first created as an
    // interstitial comes back as that same object from CreateRewardedAd.
    if (const auto found = _fullScreenAds.find(adId); found != _fullScreenAds.end()) {
        return found->second.wrapper;
    }
    auto inner = std::make_shared<Ad>(_core->Displayer(), weak_from_this(), adId);
    auto wrapper = std::make_shared<GuardedFullScreenAd>(inner);
    // The wrapper is built before inner is moved into the map; after this line inner is empty.
    _fullScreenAds[adId] = Placement{wrapper, std::move(inner)};
    return wrapper;
}

bool UnityAds::HasRewardedAd(const std::string& adId) {
    return Utils::ToBool(_core->Bridge()->Call("UnityAdsBridgeHasRewardedAd", adId));
}

// Completes when the native side replies. After the await only the reply is read, no member of the
// adapter.
Task<bool> UnityAds::LoadRewardedAd(const std::string& adId) {
    const std::string reply = co_await _core->Bridge()->CallAsync("UnityAdsBridgeLoadRewardedAd", adId);
    co_return Utils::ToBool(reply);
}

void UnityAds::ShowRewardedAd(const std::string& adId) {
    _adId = adId;
    // Raised before the bridge call, so an event delivered during that call already finds the show
    // marked as running.
    _displaying = true;
    _core->Bridge()->Call("UnityAdsBridgeShowRewardedAd", adId);
}

void UnityAds::ListenToEvents() {
    // This message is the bare placement id, while the two below carry JSON. Ids with no ad
    // created here are ignored.
    _handlers.Add("UnityAdsBridgeOnLoaded", [this](const std::string& adId) {
        if (auto* ad = Find(adId)) {
            ad->OnLoaded();
        }
    });
    _handlers.Add("UnityAdsBridgeOnFailedToShow",
                  [this](const std::string& message) { OnFailedToShow(message); });
    _handlers.Add("UnityAdsBridgeOnClosed", [this](const std::string& message) { OnClosed(message); });
}

void UnityAds::OnFailedToShow(const std::string& message) {
    const auto body = JsonReply::Parse(message);
    const std::string adId = body.String("ad_id");
    // With no show marked as running the id is not checked, and any show still pending in the
    // displayer fails.
    if (!_displaying) {
        ResolveShow(AdResult::Failed);
        return;
    }
    _displaying = false;
    if (Find(adId)) {
        ResolveShow(AdResult::Failed);
    }
}

void UnityAds::OnClosed(const std::string& message) {
    const auto body = JsonReply::Parse(message);
    const std::string adId = body.String("ad_id");
    const bool rewarded = body.Bool("rewarded");
    if (!_displaying) {
        // No placement is consulted here, so the reward flag alone decides: true gives Completed,
        // false gives Canceled.
        ResolveShow(rewarded ? AdResult::Completed : AdResult::Canceled);
        return;
    }
    // Lowered before resolving, so code that runs on the result and starts another show does not
    // have its flag cleared afterwards.
    _displaying = false;
    if (const auto* ad = Find(adId)) {
        // The placement picks the result itself, since what a close without a reward means depends
        // on the kind of ad.
        ResolveShow(ad->ClosedResult(rewarded));
    }
}

// The pointer is borrowed from the map, which keeps ownership; null means no ad was created for
// that id.
UnityFullScreenAd* UnityAds::Find(const std::string& adId) const {
    const auto found = _fullScreenAds.find(adId);
    return found == _fullScreenAds.end() ? nullptr : found->second.inner.get();
}

void UnityAds::ResolveShow(AdResult result) {
    // Skips events that come when no show is pending, such as a repeated close.
    if (_core->Displayer().IsProcessing()) {
        _core->Displayer().Resolve(result);
    }
}

void UnityAds::RegisterFactories() {
    Internal::RegisterAdapterFactories<IUnityAds, UnityAds, UnityAdsImplEditor>();
}

// The editor versions ignore their arguments and return new null objects, without the one-per-id
// rule of the bridged adapter.
std::shared_ptr<IBannerAd> UnityAdsImplEditor::CreateBannerAd(const std::string&, UnityBannerAdSize) {
    return std::make_shared<NullBannerAd>();
}
std::shared_ptr<IFullScreenAd> UnityAdsImplEditor::CreateInterstitialAd(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}
std::shared_ptr<IFullScreenAd> UnityAdsImplEditor::CreateRewardedAd(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}

} // namespace Ovra
