// Requests, results and callbacks of the ads front.
#include "Monetisation/MultiAdsController.h"

#include "Data/ServiceLocator.h"
#include "Engine2D/Engine.h"
#include "Engine2D/GameObject.h"
#include "Monetisation/NullMultiAds.h"

#include <array>
#include <stdexcept>

namespace Dominoes {

namespace {

constexpr std::string_view interstitialFormat = "interstitial";
constexpr std::string_view rewardedFormat = "rewarded";
constexpr std::string_view adStart = "ad_start";

struct ResultRow {
    std::string_view name;
    MultiAdsController::Outcome outcome;
};

// Indexed by Ovra::AdResult.
constexpr std::array<ResultRow, 8> resultTable{{
    {"ad_error", MultiAdsController::Outcome::Close},
    {"ad_cancel", MultiAdsController::Outcome::Close},
    {"ad_done", MultiAdsController::Outcome::Reward},
    {"ad_not_initialized", MultiAdsController::Outcome::NoVideo},
    {"ad_not_configured", MultiAdsController::Outcome::NoVideo},
    {"ad_capped", MultiAdsController::Outcome::Close},
    {"ad_no_internet", MultiAdsController::Outcome::NoVideo},
    {"ad_not_loaded", MultiAdsController::Outcome::NoVideo},
}};

const ResultRow* RowOf(Ovra::AdResult result) {
    const auto index = static_cast<std::size_t>(result);
    return index < resultTable.size() ? &resultTable[index] : nullptr;
}

} // namespace

MultiAdsController* MultiAdsController::GetInstance() {
    if (_mInstance == nullptr) {
        auto& graph = Engine2D::Engine::Current().GetSceneGraph();
        auto* object = graph.CreateObject("MultiAdsController");
        graph.DontDestroyOnLoad(object);
        _mInstance = object->AddComponent<MultiAdsController>();
    }
    return _mInstance;
}

void MultiAdsController::OnDestroy() {
    if (_mInstance == this) {
        _mInstance = nullptr;
    }
}

std::string_view MultiAdsController::ResultName(Ovra::AdResult result) {
    const auto* row = RowOf(result);
    return row != nullptr ? row->name : "not_set";
}

MultiAdsController::Outcome MultiAdsController::OutcomeOf(Ovra::AdResult result) {
    const auto* row = RowOf(result);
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

void MultiAdsController::Report(std::string_view format, std::string_view result) const {
    if (_reports.trackWatch) {
        _reports.trackWatch(_category, format, result);
    }
}

void MultiAdsController::Run(Action& callback) {
    // Cleared before the call, so a callback that makes a new request keeps that request's callbacks.
    auto call = std::move(callback);
    callback = nullptr;
    if (call) {
        call();
    }
}

void MultiAdsController::ShowInterstitial(std::string category, Action showInterstitalCallback) {
    _category = std::move(category);
    _rewardCallback = std::move(showInterstitalCallback);
    auto guard = LifeToken();
    Service().ShowInterstitial([this, weak = std::weak_ptr<const void>(guard)](Ovra::AdResult result) {
        if (!weak.expired()) {
            OnInterstitialResult(result);
        }
    });
}

void MultiAdsController::OnInterstitialResult(Ovra::AdResult result) {
    Report(interstitialFormat, adStart);
    if ((result == Ovra::AdResult::Canceled || result == Ovra::AdResult::Completed) &&
        _reports.trackShowInterstitial) {
        _reports.trackShowInterstitial();
    }
    Report(interstitialFormat, ResultName(result));
    Run(_rewardCallback);
}

void MultiAdsController::ShowRewardedAd(std::string category, Action noVideoCallback,
                                        Action showRewardCallback, Action closeRewardCallback) {
    _category = std::move(category);
    _noVideoCallback = std::move(noVideoCallback);
    _rewardCallback = std::move(showRewardCallback);
    _closeCallback = std::move(closeRewardCallback);
    auto guard = LifeToken();
    Service().ShowRewardedVideoAd([this, weak = std::weak_ptr<const void>(guard)](Ovra::AdResult result) {
        if (!weak.expired()) {
            OnRewardedResult(result);
        }
    });
}

void MultiAdsController::OnRewardedResult(Ovra::AdResult result) {
    Report(rewardedFormat, adStart);
    Report(rewardedFormat, ResultName(result));
    switch (OutcomeOf(result)) {
    case Outcome::Reward:
        if (_reports.trackWatchAd) {
            _reports.trackWatchAd();
        }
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
    Service().ShowBannerAd();
}
void MultiAdsController::HideBannerAd() {
    Service().HideBannerAd();
}
bool MultiAdsController::IsLoadedRewardedVideoAd() {
    return Service().IsLoadedRewardedVideoAd();
}

} // namespace Dominoes
