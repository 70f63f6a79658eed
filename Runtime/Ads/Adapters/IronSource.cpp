// ironSource over the bridge.
#include "Runtime/Ads/Adapters/IronSource.h"

#include "Runtime/Ads/Adapters/AdapterFactories.h"
#include "Runtime/Ads/Adapters/IronSourceInterstitialAd.h"
#include "Runtime/Ads/Adapters/IronSourceRewardedAd.h"
#include "Runtime/Ads/Objects/GuardedFullScreenAd.h"
#include "Runtime/Ads/Objects/NullBannerAd.h"
#include "Runtime/Ads/Objects/NullFullScreenAd.h"
#include "Runtime/Bridge/JsonReply.h"
#include "Runtime/Core/Utils.h"

namespace Ovra {

using Internal::AdapterCore;
using Internal::JsonReply;

namespace {

// A failure event's {"code", "message"}; a malformed one throws, so the bridge drops it with a log line.
std::pair<std::int32_t, std::string> ReadFailure(const std::string& message) {
    // Both fields are required, so a body such as {"code": 5} throws at the message and no
    // half-read failure reaches an ad.
    const auto body = JsonReply::Parse(message);
    return {body.RequiredInt("code"), body.RequiredString("message")};
}

} // namespace

// The bridge is copied into both the core and the handler list, so it must not be moved into the
// first. Listening starts in the body, once all members exist, because the handlers capture this.
// If a tag is already taken, the exception leaves the constructor and the destruction of _handlers
// deregisters the tags added so far.
IronSource::IronSource(std::shared_ptr<IMessageBridge> bridge, std::shared_ptr<ILogger> logger,
                       std::function<void()> destroyer)
    : _core(AdapterCore::Create(bridge, std::move(logger), "IronSource", "IronSourceBridge", "iron_source")),
      _destroyer(std::move(destroyer)), _handlers(bridge) {
    _core->Log("constructor");
    ListenToEvents();
}

std::shared_ptr<IBannerAd> IronSource::CreateBannerAd(const std::string& adId,
                                                      IronSourceBannerAdSize adSize) {
    // The first banner created wins: later calls get it back whatever id or size they pass. A null
    // result is not kept as a banner, so the next call tries again.
    if (_bannerAd) {
        return _bannerAd;
    }
    _bannerAd = _core->CreateBannerAd(adId, static_cast<std::int32_t>(adSize), ToString(adSize),
                                      "IronSourceBannerAd");
    return _bannerAd;
}

// Each call is logged, but only the first builds an ad. After a call with "a", a call with "b"
// returns the same object, which still shows with id "a".
std::shared_ptr<IFullScreenAd> IronSource::CreateInterstitialAd(const std::string& adId) {
    _core->Log("CreateInterstitialAd: id = " + adId);
    if (!_sharedInterstitialAd) {
        // Two handles to one ad are kept: the concrete one receives the network events, the
        // guarded wrapper goes to callers. weak_from_this needs the adapter to be owned by a
        // shared_ptr already; otherwise the ad gets an empty pointer and its shows fail.
        _interstitialAd = std::make_shared<IronSourceInterstitialAd>(_core->Displayer(), weak_from_this(),
                                                                     _core->Network(), adId);
        _sharedInterstitialAd = std::make_shared<GuardedFullScreenAd>(_interstitialAd);
    }
    return _sharedInterstitialAd;
}

// Same scheme as the interstitial: one ad, the first id kept, and a concrete handle beside the
// shared wrapper.
std::shared_ptr<IFullScreenAd> IronSource::CreateRewardedAd(const std::string& adId) {
    if (!_sharedRewardedAd) {
        _rewardedAd = std::make_shared<IronSourceRewardedAd>(_core->Displayer(), weak_from_this(), adId);
        _sharedRewardedAd = std::make_shared<GuardedFullScreenAd>(_rewardedAd);
    }
    return _sharedRewardedAd;
}

// Asks the native side on each call and keeps no copy of the answer, so the result is as fresh as
// the query.
bool IronSource::HasInterstitialAd() {
    return Utils::ToBool(_core->Bridge()->Call("IronSourceBridgeHasInterstitialAd", ""));
}

// Only sends the request. The outcome arrives later as a loaded or failed-to-load event, which the
// interstitial turns into its load result.
void IronSource::LoadInterstitialAd() {
    _core->Bridge()->Call("IronSourceBridgeLoadInterstitialAd", "");
}

// Returns before the outcome is known; the closed or failed-to-show event is what ends the pending
// show.
void IronSource::ShowInterstitialAd(const std::string& adId) {
    _core->Bridge()->Call("IronSourceBridgeShowInterstitialAd", adId);
}

bool IronSource::HasRewardedAd() {
    return Utils::ToBool(_core->Bridge()->Call("IronSourceBridgeHasRewardedAd", ""));
}

void IronSource::ShowRewardedAd(const std::string& adId) {
    _core->Bridge()->Call("IronSourceBridgeShowRewardedAd", adId);
}

// Events can arrive with no show pending, for example a second close after the first has ended the
// show. The check turns those into no-ops.
void IronSource::ResolveShow(AdResult result) {
    if (_core->Displayer().IsProcessing()) {
        _core->Displayer().Resolve(result);
    }
}

// The lambdas hold a raw this, which is valid because _handlers is destroyed first and takes them
// off the bridge. The ad pointers are tested when an event arrives, not here, since no ad exists
// yet while the constructor runs.
void IronSource::ListenToEvents() {
    _handlers.Add("IronSourceBridgeOnInterstitialAdLoaded", [this](const std::string&) {
        if (_interstitialAd) {
            _interstitialAd->OnLoaded();
        }
    });
    _handlers.Add("IronSourceBridgeOnInterstitialAdFailedToLoad", [this](const std::string& message) {
        // Parsed before the ad is looked at, so a malformed body throws even when no interstitial
        // was created.
        const auto [code, text] = ReadFailure(message);
        if (_interstitialAd) {
            _interstitialAd->OnFailedToLoad(code, text);
        }
    });
    _handlers.Add("IronSourceBridgeOnInterstitialAdFailedToShow", [this](const std::string& message) {
        // The values are not used; the call is there to reject a malformed body before the show is
        // resolved.
        ReadFailure(message);
        if (_interstitialAd) {
            _interstitialAd->OnFailedToShow();
        }
    });
    _handlers.Add("IronSourceBridgeOnInterstitialAdClicked", [this](const std::string&) {
        if (_interstitialAd) {
            _interstitialAd->OnClicked();
        }
    });
    // A close still ends a pending show when the object is missing: the displayer is shared.
    _handlers.Add("IronSourceBridgeOnInterstitialAdClosed",
                  [this](const std::string&) { ResolveShow(AdResult::Completed); });
    _handlers.Add("IronSourceBridgeOnRewardedAdLoaded", [this](const std::string&) {
        if (_rewardedAd) {
            _rewardedAd->OnLoaded();
        }
    });
    _handlers.Add("IronSourceBridgeOnRewardedAdFailedToShow", [this](const std::string& message) {
        ReadFailure(message);
        // Unlike the close below, a failure counts only once a rewarded ad has been created.
        if (_rewardedAd) {
            ResolveShow(AdResult::Failed);
        }
    });
    _handlers.Add("IronSourceBridgeOnRewardedAdClicked", [this](const std::string&) {
        if (_rewardedAd) {
            _rewardedAd->OnClicked();
        }
    });
    _handlers.Add("IronSourceBridgeOnRewardedAdClosed", [this](const std::string& message) {
        // The message itself tells whether the reward was earned, so the result needs no ad
        // object.
        ResolveShow(AdapterCore::CompletedWhenRewarded(message));
    });
}

void IronSource::RegisterFactories() {
    Internal::RegisterAdapterFactories<IIronSource, IronSource, IronSourceImplEditor>();
}

// The editor versions return new null objects on each call, unlike the bridged adapter, which
// keeps one ad of each kind.
std::shared_ptr<IBannerAd> IronSourceImplEditor::CreateBannerAd(const std::string&, IronSourceBannerAdSize) {
    return std::make_shared<NullBannerAd>();
}
std::shared_ptr<IFullScreenAd> IronSourceImplEditor::CreateInterstitialAd(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}
std::shared_ptr<IFullScreenAd> IronSourceImplEditor::CreateRewardedAd(const std::string&) {
    return std::make_shared<NullFullScreenAd>();
}

} // namespace Ovra
