// Configuration, start, banner placement and full-screen shows of the game's ads service.
#include "Monetisation/MultiAdsManager.h"

#include "Engine2D/Engine.h"
#include "Engine2D/Log.h"
#include "Monetisation/EventConversionManager.h"
#include "Runtime/Ads/Config/AdsConfig.h"
#include "Runtime/Core/Platform.h"
#include "Runtime/Core/Utils.h"
#include "UI/SoundManager.h"

#include <exception>

namespace Dominoes {

namespace {

// The banner's bottom centre sits on the bottom centre of the view.
constexpr std::pair<float, float> BANNER_ANCHOR{0.5F, 0.0F};

// Only the source's volume is set and no earlier volume is remembered, so RestoreMusic has
// SoundManager work it out again. Without a sound manager or a music source there is nothing to
// silence and the ad still plays.
void SetMusicSilent() {
    if (SoundManager::instance != nullptr && SoundManager::instance->musicSource != nullptr) {
        SoundManager::instance->musicSource->SetVolume(0.0F);
    }
}

// As the player's settings have it: music the player switched off stays off after the ad.
void RestoreMusic() {
    if (SoundManager::instance != nullptr) {
        SoundManager::instance->UpdateVolume();
    }
}

// Turns the exception of an unusable configuration into null, so BuildManager can go on to its
// next choice. `source` only names the configuration in the warning.
std::shared_ptr<Ovra::DefaultAdsManager> Parse(const std::string& text, const char* source) {
    try {
        return std::make_shared<Ovra::DefaultAdsManager>(text);
    } catch (const std::exception& e) {
        Engine2D::Log::Warning(std::string("The ") + source +
                               " ads configuration cannot be used: " + e.what());
        return nullptr;
    }
}

// A coroutine that takes the ad and the callback by value: its frame then owns both while it is
// suspended in Show, after ShowFullScreen has returned.
Ovra::Task<void> Play(std::shared_ptr<Ovra::IFullScreenAd> ad, IMultiAdsManager::Callback callback) {
    SetMusicSilent();
    const Ovra::AdResult result = co_await ad->Show();
    // Restored before the callback runs, so whatever the screen does next already has its music
    // back.
    RestoreMusic();
    // ShowOpenAd passes an empty callback, which must not be called; its result is dropped here.
    if (callback) {
        callback(result);
    }
}

} // namespace

// Stores the remote values and builds nothing yet. Null is accepted: RemoteConfigText then answers
// with empty text and the game's own configuration is used.
MultiAdsManager::MultiAdsManager(std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfigManager)
    : remoteConfigManager(std::move(remoteConfigManager)) {}

void MultiAdsManager::Initialize() {
    // The built manager is itself the mark of a finished build, so after a failed one a later call
    // tries again.
    if (_adsManager) {
        return;
    }
    _adsManager = BuildManager();
    if (!_adsManager) {
        Engine2D::Log::Error("No ads configuration could be read; the game runs without ads");
        return;
    }
    // The observers are bound before the start, so a click cannot come ahead of them.
    ObserveClicks();
    // The task is not awaited, so Initialize returns while the start may still be running. The
    // lambda holds its own share of the manager instead of reaching it through this object.
    Ovra::Utils::NoAwait([ads = _adsManager] { return ads->Initialize(); });
}

// An empty remote value, one that cannot be read, or one that is not an ads configuration all leave the
// game with its own configuration, never with no ads.
std::shared_ptr<Ovra::DefaultAdsManager> MultiAdsManager::BuildManager() const {
    const std::string remote = RemoteConfigText();
    // Empty text and "{}" lead to the own configuration without a warning. Any other text is tried
    // first, and when it fails both Parse's warning and the one below are logged.
    if (!remote.empty() && remote != NO_REMOTE_CONFIG) {
        if (auto manager = Parse(remote, "remote")) {
            return manager;
        }
        Engine2D::Log::Warning("Using the game's own ads configuration instead of the remote one");
    }
    std::string own;
    // Without a current engine a temporary Engine2D::Resources reads the same path, so the
    // configuration does not depend on a running engine.
    try {
        // A broken copy in a resource folder of higher rank gives way to the built-in one.
        own = Engine2D::Engine::HasCurrent()
                  ? Engine2D::Engine::Current().GetResources().LoadText(DEFAULT_CONFIG,
                                                                        Ovra::AdsConfig::Problem)
                  : Engine2D::Resources().LoadText(DEFAULT_CONFIG, Ovra::AdsConfig::Problem);
    } catch (const std::exception& e) {
        Engine2D::Log::Error(std::string("The game's own ads configuration is missing: ") + e.what());
        return nullptr;
    }
    // Still null when the text loads but DefaultAdsManager rejects it; Initialize then logs its
    // error and later shows answer NotInitialized.
    return Parse(own, "game's own");
}

// No remote manager and a read that throws both become empty text, so BuildManager has a single
// case to test for.
std::string MultiAdsManager::RemoteConfigText() const {
    if (!remoteConfigManager) {
        return {};
    }
    try {
        return remoteConfigManager->GetString(ADS_CONFIG_KEY);
    } catch (const std::exception& e) {
        Engine2D::Log::Warning(std::string("The remote ads configuration cannot be read: ") + e.what());
        return {};
    }
}

// Needs a built manager, as `_adsManager` is used unchecked. One observer with only its third
// callback filled serves all six formats, including the rectangle and rewarded interstitial ads,
// which this class never shows itself.
void MultiAdsManager::ObserveClicks() {
    const Ovra::AdObserver clicks{{}, {}, [] { EventConversionManager::TrackClickAd(); }};
    _clickObservers.Bind<Ovra::AdObserver>(_adsManager->BannerAd()).AddObserver(clicks);
    _clickObservers.Bind<Ovra::AdObserver>(_adsManager->RectangleAd()).AddObserver(clicks);
    _clickObservers.Bind<Ovra::AdObserver>(_adsManager->RewardedInterstitialAd()).AddObserver(clicks);
    _clickObservers.Bind<Ovra::AdObserver>(_adsManager->InterstitialAd()).AddObserver(clicks);
    _clickObservers.Bind<Ovra::AdObserver>(_adsManager->RewardedAd()).AddObserver(clicks);
    _clickObservers.Bind<Ovra::AdObserver>(_adsManager->AppOpenAd()).AddObserver(clicks);
}

void MultiAdsManager::ShowBannerAd() {
    if (!_adsManager) {
        return;
    }
    const auto banner = _adsManager->BannerAd();
    banner->SetAnchor(BANNER_ANCHOR);
    // The middle is worked out at each show, so a changed view width counts from the next one: a
    // view 1080 wide gives x = 540. Anchor and position are set before the banner becomes visible,
    // so it does not appear elsewhere first.
    banner->SetPosition({static_cast<float>(Ovra::Platform::GetViewSize().width) / 2.0F, 0.0F});
    banner->SetIsVisible(true);
}

void MultiAdsManager::HideBannerAd() {
    if (_adsManager) {
        _adsManager->BannerAd()->SetIsVisible(false);
    }
}

// Does not look at whether the banner is shown; a caller that needs 0 for a hidden banner has to
// keep track of that itself.
std::pair<float, float> MultiAdsManager::GetBannerAdSize() {
    return _adsManager ? _adsManager->BannerAd()->Size() : std::pair<float, float>{0.0F, 0.0F};
}

// A null ad is how these shows tell ShowFullScreen that there is no manager.
void MultiAdsManager::ShowInterstitial(Callback callback) {
    ShowFullScreen(_adsManager ? _adsManager->InterstitialAd() : nullptr, std::move(callback));
}

void MultiAdsManager::ShowRewardedVideoAd(Callback callback) {
    ShowFullScreen(_adsManager ? _adsManager->RewardedAd() : nullptr, std::move(callback));
}

void MultiAdsManager::ShowOpenAd() {
    ShowFullScreen(_adsManager ? _adsManager->AppOpenAd() : nullptr, {});
}

bool MultiAdsManager::IsLoadedRewardedVideoAd() {
    return _adsManager && _adsManager->RewardedAd()->IsLoaded();
}

// With no ad the callback runs inside this call, before it returns; otherwise Play runs it after
// the ad's result. Callers must be ready for both orders.
void MultiAdsManager::ShowFullScreen(std::shared_ptr<Ovra::IFullScreenAd> ad, Callback callback) {
    if (!ad) {
        if (callback) {
            callback(Ovra::AdResult::NotInitialized);
        }
        return;
    }
    // The lambda refers to this method's parameters, so it has to run before the method returns;
    // it moves them into Play, which owns them from then on.
    Ovra::Utils::NoAwait([&] { return Play(std::move(ad), std::move(callback)); });
}

} // namespace Dominoes
