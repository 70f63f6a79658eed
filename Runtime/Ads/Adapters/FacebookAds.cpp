// Facebook Audience Network over the bridge.
#include "Runtime/Ads/Adapters/FacebookAds.h"

#include "Runtime/Ads/Adapters/AdapterFactories.h"
#include "Runtime/Ads/Objects/NullBannerAd.h"
#include "Runtime/Ads/Objects/NullFullScreenAd.h"

namespace Ovra {

using Internal::AdapterCore;

// This adapter writes no constructor line.
FacebookAds::FacebookAds(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
                         std::function<void()> destroyer)
    : BridgeAdapter(AdapterCore::Create(std::move(bridge), std::move(logger), "FacebookAds",
                                        "FacebookAdsBridge", "facebook_ads"),
                    std::move(destroyer), "FacebookBannerAd") {}

// Interstitials carry no reward, so AlwaysCompleted is handed over as the rule for the show's
// result. The two names are plain strings, so a typo in the bridge function's name would compile
// unnoticed.
std::shared_ptr<IFullScreenAd> FacebookAds::CreateInterstitialAd(const std::string& adId) {
    return CreateFullScreenAd(adId, "FacebookAdsBridgeCreateInterstitialAd", "FacebookInterstitialAd",
                              &AdapterCore::AlwaysCompleted);
}

// Takes the same path as the interstitial, but CompletedWhenRewarded makes the result depend on
// whether the reward was earned.
std::shared_ptr<IFullScreenAd> FacebookAds::CreateRewardedAd(const std::string& adId) {
    return CreateFullScreenAd(adId, "FacebookAdsBridgeCreateRewardedAd", "FacebookRewardedAd",
                              &AdapterCore::CompletedWhenRewarded);
}

// Ties the interface to its two implementations: the one that talks to the bridge and the editor
// one that needs no native side.
void FacebookAds::RegisterFactories() {
    Internal::RegisterAdapterFactories<IFacebookAds, FacebookAds, FacebookAdsImplEditor>();
}

// Ignores id and size and returns a fresh null object, not a null pointer, so callers can use the
// result without a check.
std::shared_ptr<IBannerAd> FacebookAdsImplEditor::CreateBannerAd(const std::string&, FacebookBannerAdSize) {
    return std::make_shared<NullBannerAd>();
}
// A new null ad on each call; nothing is shared between two requests for the same id.
std::shared_ptr<IFullScreenAd> FacebookAdsImplEditor::CreateInterstitialAd(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}
std::shared_ptr<IFullScreenAd> FacebookAdsImplEditor::CreateRewardedAd(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}

} // namespace Ovra
