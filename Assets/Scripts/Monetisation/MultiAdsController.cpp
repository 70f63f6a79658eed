// Requests, results and callbacks of the ads front.
#include "Monetisation/MultiAdsController.h"

#include "Data/ServiceLocator.h"
#include "Engine2D/Engine.h"
#include "Engine2D/GameObject.h"
#include "Monetisation/EventConversionManager.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/NullMultiAds.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Dominoes {

namespace {

// Passes ad requests to the ads service and turns each result into analytics reports and a
// callback. A request stores its category and callbacks in members, counts itself as pending and
// gives the service a lambda; the result handler then reports and runs the callback that fits. The
// table below decides both the reported result and, for rewarded ads, which callback runs.
// Interstitial and rewarded requests share the category and the reward callback slot.
struct ResultRow {
    Track::AdResult result;
    MultiAdsController::Outcome outcome;
};

// Indexed by Ovra::AdResult.
constexpr std::array<ResultRow, 8> resultTable{{
    {Track::AdResult::ad_error, MultiAdsController::Outcome::Close},
    {Track::AdResult::ad_cancel, MultiAdsController::Outcome::Close},
    {Track::AdResult::ad_done, MultiAdsController::Outcome::Reward},
    {Track::AdResult::ad_not_initialized, MultiAdsController::Outcome::NoVideo},
    {Track::AdResult::ad_not_configured, MultiAdsController::Outcome::NoVideo},
    {Track::AdResult::ad_capped, MultiAdsController::Outcome::Close},
    {Track::AdResult::ad_no_internet, MultiAdsController::Outcome::NoVideo},
    {Track::AdResult::ad_not_loaded, MultiAdsController::Outcome::NoVideo},
}};

// A value beyond the table gives null instead of a read past its end; a negative one turns into a
// huge index and is caught by the same test. Index 2 gives ad_done with Reward.
const ResultRow* RowOf(Ovra::AdResult result) {
    const auto index = static_cast<std::size_t>(result);
    return index < resultTable.size() ? &resultTable[index] : nullptr;
}

} // namespace

MultiAdsController* MultiAdsController::GetInstance() {
    if (_mInstance == nullptr) {
        auto& graph = Engine2D::Engine::Current().GetSceneGraph();
        auto* object = graph.CreateObject("MultiAdsController");
        // Keeps the object across scene changes, so pending results and the banner state are not
        // lost with the scene.
        graph.DontDestroyOnLoad(object);
        _mInstance = object->AddComponent<MultiAdsController>();
    }
    return _mInstance;
}

void MultiAdsController::OnDestroy() {
    // Only the registered instance clears the pointer, so destroying another copy leaves it alone.
    // The next GetInstance after a clear builds a new object.
    if (_mInstance == this) {
        _mInstance = nullptr;
    }
}

Track::AdResult MultiAdsController::ResultOf(Ovra::AdResult result) {
    const auto* row = RowOf(result);
    return row != nullptr ? row->result : Track::AdResult::not_set;
}

MultiAdsController::Outcome MultiAdsController::OutcomeOf(Ovra::AdResult result) {
    const auto* row = RowOf(result);
    // An unknown result counts as Close, so it can never earn a reward.
    return row != nullptr ? row->outcome : Outcome::Close;
}

IMultiAdsManager& MultiAdsController::Service() {
    if (!_service) {
        try {
            _service = ServiceLocator::GetService<IMultiAdsManager>();
        } catch (const std::out_of_range&) {
        }
        if (!_service) {
            _service = std::make_shared<NullMultiAds>();
        }
    }
    return *_service;
}

void MultiAdsController::Report(Track::AdFormat format, Track::AdResult result) const {
    FirebaseAnalyticsAgent::instance().TrackWatch(_category, format, result);
}

void MultiAdsController::Run(Action& callback) {
    // Cleared before the call, so a callback that makes a new request keeps that request's callbacks.
    auto call = std::move(callback);
    // A moved-from std::function has an unspecified value, so the slot is emptied explicitly; this
    // is what limits a stored callback to one run.
    callback = nullptr;
    if (call) {
        call();
    }
}

void MultiAdsController::ShowInterstitial(Track::Category category, Action showInterstitalCallback) {
    _category = category;
    _rewardCallback = std::move(showInterstitalCallback);
    auto guard = LifeToken();
    // Counted before the call, because the service may answer inside it: the count then goes from
    // 0 to 1 and back to 0 instead of below zero.
    ++_pendingShows;
    Service().ShowInterstitial([this, weak = std::weak_ptr<const void>(guard)](Ovra::AdResult result) {
        // Once the life token has expired the controller is gone, so neither the count nor the
        // callbacks may be touched.
        if (!weak.expired()) {
            --_pendingShows;
            OnInterstitialResult(result);
        }
    });
}

void MultiAdsController::OnInterstitialResult(Ovra::AdResult result) {
    // The start is reported only when the result arrives, so failed shows have a start event too.
    // The callback at the end runs whatever the result was.
    Report(Track::AdFormat::interstitial, Track::AdResult::ad_start);
    if (result == Ovra::AdResult::Canceled || result == Ovra::AdResult::Completed) {
        EventConversionManager::TrackShowInterstitial();
    }
    Report(Track::AdFormat::interstitial, ResultOf(result));
    Run(_rewardCallback);
}

void MultiAdsController::ShowRewardedAd(Track::Category category, Action noVideoCallback,
                                        Action showRewardCallback, Action closeRewardCallback) {
    _category = category;
    _noVideoCallback = std::move(noVideoCallback);
    _rewardCallback = std::move(showRewardCallback);
    _closeCallback = std::move(closeRewardCallback);
    auto guard = LifeToken();
    ++_pendingShows;
    Service().ShowRewardedVideoAd([this, weak = std::weak_ptr<const void>(guard)](Ovra::AdResult result) {
        if (!weak.expired()) {
            --_pendingShows;
            OnRewardedResult(result);
        }
    });
}

void MultiAdsController::OnRewardedResult(Ovra::AdResult result) {
    Report(Track::AdFormat::rewarded, Track::AdResult::ad_start);
    Report(Track::AdFormat::rewarded, ResultOf(result));
    // One of the three callbacks runs. A result mapped to ad_not_loaded, for example, reports
    // ad_start and ad_not_loaded, then runs the no-video callback; the watch conversion is tracked
    // for Reward alone.
    switch (OutcomeOf(result)) {
    case Outcome::Reward:
        EventConversionManager::TrackWatchAd();
        Run(_rewardCallback);
        break;
    case Outcome::NoVideo:
        Run(_noVideoCallback);
        break;
    case Outcome::Close:
        Run(_closeCallback);
        break;
    }
}

void MultiAdsController::ShowBannerAd() {
    _bannerShown = true;
    Service().ShowBannerAd();
}
void MultiAdsController::HideBannerAd() {
    _bannerShown = false;
    Service().HideBannerAd();
}
float MultiAdsController::BannerHeight() {
    // A hidden banner takes up no height and the service is not asked; a negative height from the
    // service, such as -1, counts as 0.
    return _bannerShown ? std::max(0.0F, Service().GetBannerAdSize().second) : 0.0F;
}
void MultiAdsController::ShowOpenAd() {
    // While another request is pending the open ad is skipped, not queued.
    if (!IsRequestPending()) {
        Service().ShowOpenAd();
    }
}
bool MultiAdsController::IsLoadedRewardedVideoAd() {
    return Service().IsLoadedRewardedVideoAd();
}

} // namespace Dominoes
