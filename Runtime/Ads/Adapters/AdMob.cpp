// AdMob over the bridge.
#include "Runtime/Ads/Adapters/AdMob.h"

#include "Runtime/Ads/Adapters/AdapterFactories.h"
#include "Runtime/Ads/Objects/NullBannerAd.h"
#include "Runtime/Ads/Objects/NullFullScreenAd.h"

namespace Ovra {

using Internal::AdapterCore;

// Ties each AdMob full-screen kind to its native creation tag, its log prefix and the rule that
// reads its close message. The shared base and core do the rest: the bridge calls, the one ad kept
// per id, and the destroying. The editor counterpart uses none of that and hands out null ads.
AdMob::AdMob(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
             std::function<void()> destroyer)
    : BridgeAdapter(
          AdapterCore::Create(std::move(bridge), std::move(logger), "AdMob", "AdMobBridge", "ad_mob"),
          std::move(destroyer), "AdMobBannerAd") {
    // Reached only with a bridge and a logger, since AdapterCore::Create throws
    // std::invalid_argument when either is null.
    Core().Log("constructor");
}

// There is no reward to earn here, so the close message is ignored and any close counts as
// Completed.
std::shared_ptr<IFullScreenAd> AdMob::CreateAppOpenAd(const std::string& adId) {
    return CreateFullScreenAd(adId, "AdMobBridgeCreateAppOpenAd", "AdMobAppOpenAd",
                              &AdapterCore::AlwaysCompleted);
}

std::shared_ptr<IFullScreenAd> AdMob::CreateInterstitialAd(const std::string& adId) {
    return CreateFullScreenAd(adId, "AdMobBridgeCreateInterstitialAd", "AdMobInterstitialAd",
                              &AdapterCore::AlwaysCompleted);
}

// The close message matters for this kind: a payload that does not confirm the reward gives
// Canceled, as in CreateRewardedAd.
std::shared_ptr<IFullScreenAd> AdMob::CreateRewardedInterstitialAd(const std::string& adId) {
    return CreateFullScreenAd(adId, "AdMobBridgeCreateRewardedInterstitialAd", "AdMobRewardedInterstitialAd",
                              &AdapterCore::CompletedWhenRewarded);
}

std::shared_ptr<IFullScreenAd> AdMob::CreateRewardedAd(const std::string& adId) {
    return CreateFullScreenAd(adId, "AdMobBridgeCreateRewardedAd", "AdMobRewardedAd",
                              &AdapterCore::CompletedWhenRewarded);
}

void AdMob::RegisterFactories() {
    Internal::RegisterAdapterFactories<IAdMob, AdMob, AdMobImplEditor>();
}

// The id and size are ignored and nothing is cached: two calls with one id give two separate
// objects, and the result is never null.
std::shared_ptr<IBannerAd> AdMobImplEditor::CreateBannerAd(const std::string&, AdMobBannerAdSize) {
    return std::make_shared<NullBannerAd>();
}
std::shared_ptr<IFullScreenAd> AdMobImplEditor::CreateAppOpenAd(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}
std::shared_ptr<IFullScreenAd> AdMobImplEditor::CreateInterstitialAd(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}
std::shared_ptr<IFullScreenAd> AdMobImplEditor::CreateRewardedInterstitialAd(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}
std::shared_ptr<IFullScreenAd> AdMobImplEditor::CreateRewardedAd(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}

} // namespace Ovra
