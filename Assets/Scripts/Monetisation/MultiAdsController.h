// The one front every screen asks for ads: it holds the request's callbacks, reports the request and its
// result to analytics, and turns the ads service's result into the callback the screen expects.
#pragma once

#include "Engine2D/Component.h"
#include "Monetisation/IMultiAdsManager.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Dominoes {

class MultiAdsController : public Engine2D::Component {
public:
    using Action = std::function<void()>;
    enum class Outcome {
        NoVideo,
        Reward,
        Close
    };
    // Where the front reports to: one ad event per call (category, format, result by their names), and the
    // two conversions a shown interstitial and a watched video count toward.
    struct Reports {
        std::function<void(std::string_view category, std::string_view format, std::string_view result)>
            trackWatch;
        std::function<void()> trackShowInterstitial;
        std::function<void()> trackWatchAd;
    };

    // Created on first use on an object of its own that survives scene loads.
    static MultiAdsController* GetInstance();

    // Every result continues: `showInterstitalCallback` runs once whatever the ad did.
    void ShowInterstitial(std::string category, Action showInterstitalCallback);
    // Exactly one of the three runs when the result comes, unless a newer request replaced them.
    void ShowRewardedAd(std::string category, Action noVideoCallback, Action showRewardCallback,
                        Action closeRewardCallback);
    void ShowBannerAd();
    void HideBannerAd();
    bool IsLoadedRewardedVideoAd();

    // The ads service registered with the game, or one without ads when none is.
    void SetAdsService(std::shared_ptr<IMultiAdsManager> service) { _service = std::move(service); }
    void SetReports(Reports reports) { _reports = std::move(reports); }

    // The analytics name of a result, and which callback it leads to.
    static std::string_view ResultName(Ovra::AdResult result);
    static Outcome OutcomeOf(Ovra::AdResult result);

    static constexpr float _maxWaitingTime = 1.0F;
    float _waitingProgress = 0.0F;
    bool _isWaiting = false;

protected:
    void OnDestroy() override;

private:
    IMultiAdsManager& Service();
    void OnInterstitialResult(Ovra::AdResult result);
    void OnRewardedResult(Ovra::AdResult result);
    void Report(std::string_view format, std::string_view result) const;
    static void Run(Action& callback);

    static inline MultiAdsController* _mInstance = nullptr;
    Action _noVideoCallback;
    Action _rewardCallback;
    Action _closeCallback;
    std::string _category;
    std::shared_ptr<IMultiAdsManager> _service;
    Reports _reports;
};

} // namespace Dominoes
