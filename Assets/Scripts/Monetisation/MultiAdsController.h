// The one front every screen asks for ads: it holds the request's callbacks, reports the request and its
// result to analytics, and turns the ads service's result into the callback the screen expects.
#pragma once

#include "Engine2D/Component.h"
#include "Monetisation/IMultiAdsManager.h"
#include "Monetisation/Track.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Dominoes {

class MultiAdsController : public Engine2D::Component {
public:
    using Action = std::function<void()>;
    enum class Outcome {
        NoVideo,
        Reward,
        Close
    };
    // Created on first use on an object of its own that survives scene loads.
    static MultiAdsController* GetInstance();

    // Every result continues: `showInterstitalCallback` runs once whatever the ad did.
    void ShowInterstitial(Track::Category category, Action showInterstitalCallback);
    // Exactly one of the three runs when the result comes, unless a newer request replaced them.
    void ShowRewardedAd(Track::Category category, Action noVideoCallback, Action showRewardCallback,
                        Action closeRewardCallback);
    void ShowBannerAd();
    void HideBannerAd();
    // The banner's height in screen pixels while it is shown, else 0: a screen it stays over keeps it
    // that much room along the foot of the screen.
    float BannerHeight();
    // The app-open ad, its result ignored; skipped while another full-screen ad is asked for or showing.
    void ShowOpenAd();
    bool IsLoadedRewardedVideoAd();
    // A show was asked for and its result has not come yet. A new request would take over its callbacks,
    // so a screen that asks on its own (the table's ad timer) waits for this to clear.
    bool IsRequestPending() const { return _pendingShows > 0; }

    // The ads service registered with the game, or one without ads when none is.
    void SetAdsService(std::shared_ptr<IMultiAdsManager> service) { _service = std::move(service); }

    // The analytics result of an ads service result, and which callback it leads to.
    static Track::AdResult ResultOf(Ovra::AdResult result);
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
    void Report(Track::AdFormat format, Track::AdResult result) const;
    static void Run(Action& callback);

    static inline MultiAdsController* _mInstance = nullptr;
    Action _noVideoCallback;
    Action _rewardCallback;
    Action _closeCallback;
    Track::Category _category = Track::Category::scene_game;
    std::shared_ptr<IMultiAdsManager> _service;
    std::int32_t _pendingShows = 0;
    bool _bannerShown = false;
};

} // namespace Dominoes
