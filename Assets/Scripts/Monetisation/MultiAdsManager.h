// The game's ads service over the services package's ads manager: its configuration from the remote values
// or the game's own resource, the click conversions, the banner at the bottom centre and the music silent
// while a full-screen ad plays.
#pragma once

#include "Monetisation/IMultiAdsManager.h"
#include "Runtime/Ads/DefaultAdsManager.h"
#include "Runtime/Core/ObserverHandle.h"
#include "Runtime/Services/IRemoteConfigManager.h"

#include <memory>
#include <string>

namespace Dominoes {

class MultiAdsManager final : public IMultiAdsManager {
public:
    static constexpr const char* ADS_CONFIG_KEY = "ads_config";
    // The remote value that means "use the game's own configuration".
    static constexpr const char* NO_REMOTE_CONFIG = "{}";
    static constexpr const char* DEFAULT_CONFIG = "Config/domino_android";

    explicit MultiAdsManager(std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager);

    // Builds the package's manager and starts it without waiting; later calls do nothing.
    void Initialize() override;
    void ShowBannerAd() override;
    void HideBannerAd() override;
    // Before Initialize, or with no usable configuration, a show answers NotInitialized at once.
    void ShowInterstitial(Callback callback) override;
    bool IsLoadedRewardedVideoAd() override;
    void ShowRewardedVideoAd(Callback callback) override;
    std::pair<float, float> GetBannerAdSize() override;
    void ShowOpenAd() override;

    // Null before Initialize, and when neither configuration could be read.
    const std::shared_ptr<Ovra::DefaultAdsManager>& AdsManager() const { return _adsManager; }

private:
    std::string RemoteConfigText() const;
    std::shared_ptr<Ovra::DefaultAdsManager> BuildManager() const;
    void ObserveClicks();
    void ShowFullScreen(std::shared_ptr<Ovra::IFullScreenAd> ad, Callback callback);

    std::shared_ptr<Ovra::DefaultAdsManager> _adsManager;
    std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager;
    Ovra::ObserverHandle _clickObservers;
};

} // namespace Dominoes
