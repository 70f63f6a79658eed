// The one object through which the game reaches advertising: an ad object per format from the start, and
// the configured ads attached behind them once the networks are up.
#pragma once

#include "Runtime/Ads/Config/AdsConfig.h"
#include "Runtime/Ads/IAdsManager.h"
#include "Runtime/Ads/Objects/Capper.h"
#include "Runtime/Ads/Objects/LazyBannerAd.h"
#include "Runtime/Ads/Objects/LazyFullScreenAd.h"
#include "Runtime/Services/IAnalyticsManager.h"

#include <functional>
#include <map>
#include <optional>
#include <string_view>

namespace Ovra {

class DefaultAdsManager final : public IAdsManager {
public:
    using ServiceInterfaces = ServiceInterfaceList<IAdsManager>;

    // The game's ad: what it sees, and how the configured ad is attached behind it.
    struct AdEntry {
        std::shared_ptr<IFullScreenAd> Ad;
        std::function<void(std::shared_ptr<IFullScreenAd>)> Initializer;
    };

    // Ad events go to an analytics manager that nobody starts, so none is recorded.
    explicit DefaultAdsManager(std::string_view configJson);
    // Throws like AdsConfig::Parse for a broken configuration.
    DefaultAdsManager(std::string_view configJson, std::shared_ptr<IAnalyticsManager> analyticsManager);

    // The first call starts the networks and attaches the ads; later calls return its task.
    Task<bool> Initialize() override;
    void Destroy() override {}

    std::shared_ptr<IBannerAd> BannerAd() const { return _bannerAds.at(AdFormat::Banner); }
    std::shared_ptr<IBannerAd> RectangleAd() const { return _bannerAds.at(AdFormat::Rectangle); }
    std::shared_ptr<IFullScreenAd> AppOpenAd() const { return _fullScreenAds.at(AdFormat::AppOpen).Ad; }
    std::shared_ptr<IFullScreenAd> InterstitialAd() const {
        return _fullScreenAds.at(AdFormat::Interstitial).Ad;
    }
    std::shared_ptr<IFullScreenAd> RewardedInterstitialAd() const {
        return _fullScreenAds.at(AdFormat::RewardedInterstitial).Ad;
    }
    std::shared_ptr<IFullScreenAd> RewardedAd() const { return _fullScreenAds.at(AdFormat::Rewarded).Ad; }

    // Between two full-screen shows of any format.
    static constexpr float DISPLAY_INTERVAL = 0.1f;

private:
    // Static, with shared pieces: the task may outlive a manager nobody holds any more.
    static Task<bool> InitializeImpl(std::shared_ptr<AdsConfig> config,
                                     std::map<AdFormat, std::shared_ptr<LazyBannerAd>> bannerAds,
                                     std::map<AdFormat, AdEntry> fullScreenAds);

    std::optional<Task<bool>> _initializer;
    std::shared_ptr<IAnalyticsManager> _analyticsManager;
    std::shared_ptr<Capper> _displayCapper;
    std::shared_ptr<AdsConfig> _config;
    std::map<AdFormat, std::shared_ptr<LazyBannerAd>> _bannerAds;
    std::map<AdFormat, AdEntry> _fullScreenAds;
};

} // namespace Ovra
