// The Unity Ads adapter: banners by ad id, and full-screen placements whose events name their placement.
#pragma once

#include "Runtime/Ads/Adapters/AdapterCore.h"
#include "Runtime/Ads/Adapters/BridgeHandlers.h"
#include "Runtime/Ads/Adapters/IUnityAds.h"

#include <map>

namespace Ovra {

// Declares the bridged Unity Ads adapter and an editor version that works without a native side.
// The adapter creates placements and owns them by id; they call back into it to query, load and
// show, and its event handlers pass outcomes to them. The ad type is only declared here, as the
// header just stores pointers to it.
class UnityFullScreenAd;

// Owned through std::shared_ptr: its placements reach it weakly.
class UnityAds final : public IUnityAds, public std::enable_shared_from_this<UnityAds> {
public:
    UnityAds(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
             std::function<void()> destroyer);

    Task<bool> Initialize(const std::string& gameId, bool testModeEnabled) override;
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, UnityBannerAdSize adSize) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) override;

    std::pair<float, float> GetBannerAdSize(UnityBannerAdSize adSize) {
        return _core->GetBannerAdSize(static_cast<std::int32_t>(adSize));
    }
    // Banners only.
    bool DestroyAd(const std::string& adId) { return _core->DestroyAd(adId); }

    // UnityFullScreenAd, the type kept for interstitial and rewarded placements alike, calls this
    // and the next two, despite their names.
    bool HasRewardedAd(const std::string& adId);
    Task<bool> LoadRewardedAd(const std::string& adId);
    void ShowRewardedAd(const std::string& adId);

    static void RegisterFactories();

private:
    // Both pointers lead to the same ad: wrapper is what callers hold, inner is what events are
    // sent to.
    struct Placement {
        std::shared_ptr<IFullScreenAd> wrapper;
        std::shared_ptr<UnityFullScreenAd> inner;
    };
    // Defined in the .cpp, so it can be instantiated only there.
    template <class Ad>
    std::shared_ptr<IFullScreenAd> CreatePlacement(const std::string& adId);
    void ListenToEvents();
    void OnFailedToShow(const std::string& message);
    void OnClosed(const std::string& message);
    UnityFullScreenAd* Find(const std::string& adId) const;
    void ResolveShow(AdResult result);

    std::shared_ptr<Internal::AdapterCore> _core;
    std::function<void()> _destroyer;
    // True from ShowRewardedAd until the next failure or close event that parses; it is one flag
    // for all placements.
    bool _displaying = false;
    std::string _adId;
    // Keyed by ad id. Entries are added but never erased, so pointers from Find stay valid while
    // the adapter lives.
    std::map<std::string, Placement> _fullScreenAds;
    // Last, so the handlers go before anything they use.
    Internal::BridgeHandlers _handlers;
};

class UnityAdsImplEditor final : public IUnityAds {
public:
    // Reports success at once, whatever the settings.
    Task<bool> Initialize(const std::string&, bool) override { return Task<bool>::FromResult(true); }
    std::shared_ptr<IBannerAd> CreateBannerAd(const std::string& adId, UnityBannerAdSize adSize) override;
    std::shared_ptr<IFullScreenAd> CreateInterstitialAd(const std::string& adId) override;
    std::shared_ptr<IFullScreenAd> CreateRewardedAd(const std::string& adId) override;
};

} // namespace Ovra
