// The ads manager.
#include "Runtime/Ads/DefaultAdsManager.h"

#include "Runtime/Ads/AnalyticsFullScreenAd.h"
#include "Runtime/Services/NullAnalyticsManager.h"
#include "Runtime/Services/NullLogManager.h"

#include <array>

namespace Ovra {

namespace {

// Gives the game one lazy ad object per format at construction and attaches the configured ads
// behind them after the networks have started. The constructor parses the configuration and fills
// both maps; the first Initialize call runs InitializeImpl, which awaits the networks, then asks
// the configuration for each format's ad. The full-screen ads share one Capper.
constexpr std::array<AdFormat, 2> BANNER_FORMATS{AdFormat::Banner, AdFormat::Rectangle};
constexpr std::array<AdFormat, 4> FULL_SCREEN_FORMATS{AdFormat::AppOpen, AdFormat::Interstitial,
                                                      AdFormat::RewardedInterstitial, AdFormat::Rewarded};

} // namespace

DefaultAdsManager::DefaultAdsManager(std::string_view configJson)
    : DefaultAdsManager(configJson,
                        std::make_shared<NullAnalyticsManager>(std::make_shared<NullLogManager>())) {}

DefaultAdsManager::DefaultAdsManager(std::string_view configJson,
                                     std::shared_ptr<IAnalyticsManager> analyticsManager)
    : _analyticsManager(std::move(analyticsManager)),
      _displayCapper(std::make_shared<Capper>(DISPLAY_INTERVAL)),
      _config(std::make_shared<AdsConfig>(AdsConfig::Parse(configJson))) {
    // Each format in the two arrays needs its entry here, because the accessors and InitializeImpl
    // look it up with at(), which throws on a missing key.
    for (const auto format : BANNER_FORMATS) {
        _bannerAds[format] = std::make_shared<LazyBannerAd>();
    }
    for (const auto format : FULL_SCREEN_FORMATS) {
        auto lazy = std::make_shared<LazyFullScreenAd>(_displayCapper);
        auto ad = std::make_shared<AnalyticsFullScreenAd>(lazy, _analyticsManager, format);
        // The game gets the analytics wrapper, while the lambda keeps the lazy ad inside it, so a
        // configured ad attached later still sits beneath the analytics.
        _fullScreenAds[format] = AdEntry{std::move(ad), [lazy](std::shared_ptr<IFullScreenAd> configured) {
                                             lazy->SetAd(std::move(configured));
                                         }};
    }
}

Task<bool> DefaultAdsManager::Initialize() {
    if (!_initializer) {
        // The maps are copied, but their pointers lead to the same lazy ads, so attaching reaches
        // the objects the game already holds.
        _initializer = InitializeImpl(_config, _bannerAds, _fullScreenAds);
    }
    return *_initializer;
}

Task<bool> DefaultAdsManager::InitializeImpl(std::shared_ptr<AdsConfig> config,
                                             std::map<AdFormat, std::shared_ptr<LazyBannerAd>> bannerAds,
                                             std::map<AdFormat, AdEntry> fullScreenAds) {
    co_await config->Initialize();
    // A format without configuration yields a plain null ad, which is of neither kind: nothing attaches.
    for (const auto format : BANNER_FORMATS) {
        if (auto banner = std::dynamic_pointer_cast<IBannerAd>(config->CreateAd(format))) {
            bannerAds.at(format)->SetAd(std::move(banner));
        }
    }
    for (const auto format : FULL_SCREEN_FORMATS) {
        if (auto ad = std::dynamic_pointer_cast<IFullScreenAd>(config->CreateAd(format))) {
            fullScreenAds.at(format).Initializer(std::move(ad));
        }
    }
    // True means that the pass has finished, even if no format received an ad.
    co_return true;
}

} // namespace Ovra
