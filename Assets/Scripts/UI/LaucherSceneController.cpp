// The launch sequence, step by step, and what it does when a service does not come up.
#include "UI/LaucherSceneController.h"

#include "Data/BuildSettings.h"
#include "Data/Prefs.h"
#include "Data/ServiceLocator.h"
#include "Data/StoreKeys.h"
#include "Engine2D/Device.h"
#include "Engine2D/Engine.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"
#include "Engine2D/Tweens.h"
#include "Monetisation/EventConversionManager.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/IMultiAdsManager.h"
#include "Monetisation/MultiAdsController.h"
#include "Runtime/Core/Platform.h"
#include "Runtime/Core/PluginManager.h"
#include "Runtime/Services/IRemoteConfigManager.h"
#include "UI/IShellFeatures.h"
#include "UI/TransitionUtils.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <fmt/format.h>

namespace {

// Carries the game from launch to the menu as a small state machine polled by Update. Awake and
// Start do the immediate work and launch LauncherServices; after that WatchServices,
// StartGameServices, WaitForRewardedVideo and OpenMenu follow one another, handing over through
// flags. Since Update tests the flags in that order, several stages can pass in one frame. Service
// start-up steps run through Guarded, so a std::exception in one costs that feature and not the
// launch.
constexpr const char* SERVICES_START_LIMIT_SETTING = "services_start_limit";
constexpr const char* TIME_LOADING_ADS = "time_loading_ads";

// Runs one step of the launch; a step that throws is logged and the launch goes on without it.
template <class Step>
void Guarded(const char* what, Step&& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        Engine2D::Log::Warning(
            fmt::format("Start-up: {} failed ({}); the game goes on without it", what, failure.what()));
    }
}

double ServicesStartLimit() {
    try {
        const auto settings = Dominoes::BuildSettings::Current();
        if (settings->Has(SERVICES_START_LIMIT_SETTING)) {
            const std::string& text = settings->Get(SERVICES_START_LIMIT_SETTING);
            char* end = nullptr;
            const double seconds = std::strtod(text.c_str(), &end);
            // The whole text has to parse: 7.5 is taken, while 5s, inf, -1 and an empty value fall
            // back to the default. Zero is accepted and means giving up at the first Update that
            // finds the services unready.
            if (!text.empty() && end == text.c_str() + text.size() && std::isfinite(seconds) &&
                seconds >= 0.0) {
                return seconds;
            }
            Engine2D::Log::Warning("The services_start_limit setting must be a number of seconds; using " +
                                   fmt::format("{:g}", LaucherSceneController::DEFAULT_SERVICES_START_LIMIT));
        }
    } catch (const std::runtime_error&) {
        // No settings loaded (a test or a tool): the default.
    }
    return LaucherSceneController::DEFAULT_SERVICES_START_LIMIT;
}

} // namespace

LaucherSceneController* LaucherSceneController::StartInBackground(Engine2D::SceneGraph& graph) {
    Engine2D::GameObject* object = graph.CreateObject("Launcher (background)");
    graph.DontDestroyOnLoad(object);
    auto* launcher = object->AddComponent<LaucherSceneController>();
    // Emptied so that OpenMenu destroys this object instead of loading a scene. OpenMenu reads it
    // much later, so setting it after AddComponent is early enough.
    launcher->nextScene.clear();
    return launcher;
}

// When created: the frame rate, a new app version, and one more launch counted for the rating prompt.
void LaucherSceneController::Awake() {
    auto& engine = Engine2D::Engine::Current();
    engine.SetTargetFrameRate(TARGET_FRAME_RATE);
    engine.GetPointerInput().SetMultiTouchEnabled(false);
    // Runs before the increase, because a new version zeroes rating_count; its first launch then
    // counts as 1, where the other order would leave 0.
    HandleAppVersion();
    Prefs::Increase(Prefs::rating_count, 1);
}

void LaucherSceneController::HandleAppVersion() {
    auto& store = Engine2D::KeyValueStore::Current();
    const std::string version = Engine2D::Device::AppVersion();
    if (store.GetString(Prefs::key_version, "") == version) {
        return;
    }
    store.SetString(Prefs::key_version, version);
    store.SetInt(Prefs::rating_active, 0);
    store.SetInt(Prefs::rating_count, 0);
    store.SetInt(Prefs::welcom_gift, 0);
}

// The next step of the engine: plugins, Facebook, the services in the background, the logo's bob.
void LaucherSceneController::Start() {
    Guarded("the plugins", StartPlugins);
    Guarded("the Facebook activation", [] { Dominoes::UI::IShellFeatures::Current().ActivateFacebook(); });
    _servicesLimit = ServicesStartLimit();
    _services = Dominoes::UI::LauncherServices::Start();
    AnimateLogo();
}

void LaucherSceneController::StartPlugins() {
    if (!Ovra::PluginManager::IsInitialized()) {
        Ovra::PluginManager::InitializePlugins();
    }
}

void LaucherSceneController::AnimateLogo() {
    if (logo == nullptr) {
        return;
    }
    auto& transform = logo->GetTransform();
    const Engine2D::Vector3 up{0.0F, LOGO_RISE, 0.0F};
    auto step = [&transform](Engine2D::Vector3 change, float seconds) {
        auto move = Engine2D::Tweens::MoveBy(transform, change, seconds);
        move->SetEase(Engine2D::Ease::Linear);
        return move;
    };
    sequence = Engine2D::Tweens::Manager().CreateSequence();
    // Up 25 units in 0.5 s, down 50 in 1 s, up 25 in 0.5 s: the moves are relative and sum to
    // zero, so the endless loop does not drift, and the speed stays at 50 units a second
    // throughout.
    sequence->Append(step(up, LOGO_RISE_SECONDS))
        .Append(step(up * -2.0F, LOGO_RISE_SECONDS * 2.0F))
        .Append(step(up, LOGO_RISE_SECONDS));
    // The link ties the endless sequence to the logo's lifetime, since its steps work on the
    // logo's transform.
    sequence->SetLoops(Engine2D::Tween::INFINITE_LOOPS).SetLink(std::weak_ptr<const void>(logo->LifeToken()));
}

void LaucherSceneController::OnDestroy() {
    if (sequence) {
        sequence->Kill();
    }
}

void LaucherSceneController::Update() {
    WatchServices();
    if (initilizeServices) {
        StartGameServices();
    }
    if (isLoadingAds) {
        WaitForRewardedVideo();
    }
    if (_adsWaitOver && !isUpdated) {
        OpenMenu();
    }
}

// The services are ready, or have taken too long: the launcher goes on with what started.
void LaucherSceneController::WatchServices() {
    // Any of these marks means the hand-over has already happened. Testing remoteConfig alone
    // would not do, as it may be null; isLoadingAds and _adsWaitOver then cover the later stages.
    if (!_services || remoteConfig || isLoadingAds || _adsWaitOver) {
        return;
    }
    if (!_services->IsReady()) {
        // Unscaled time keeps the limit in real seconds even if game time is slowed or stopped.
        _servicesWait += Engine2D::Engine::Current().GetTime().UnscaledDeltaTime();
        if (_servicesWait < _servicesLimit) {
            return;
        }
        _services->GiveUp(_servicesWait);
    }
    remoteConfig = _services->Registered().remoteConfig;
    initilizeServices = true;
}

// The game's own services over the package's: ads, purchases, analytics and the conversion counters.
void LaucherSceneController::StartGameServices() {
    initilizeServices = false;
    auto& features = Dominoes::UI::IShellFeatures::Current();
    Guarded("the game's ads service", [&] {
        auto ads = features.CreateMultiAdsManager(remoteConfig);
        Dominoes::ServiceLocator::AddService<Dominoes::IMultiAdsManager>(ads);
        if (ads) {
            ads->Initialize();
        }
    });
    Guarded("the purchase manager", [&] { features.InitializePurchaseManager(); });
    Guarded("the analytics agent", [] {
        Dominoes::FirebaseAnalyticsAgent::instance().Initialize();
        Dominoes::EventConversionManager::Load();
    });
    // Set after the guarded steps whatever their outcome, so a service that throws cannot hold the
    // launcher back.
    isLoadingAds = true;
}

void LaucherSceneController::WaitForRewardedVideo() {
    if (isSetTimeLoadingAds) {
        // The first pass loads the countdown and takes nothing off it; later passes subtract the
        // frame time.
        isSetTimeLoadingAds = false;
        timeLoadingAds = static_cast<float>(ReadTimeLoadingAds());
    } else {
        timeLoadingAds -= Engine2D::Engine::Current().GetTime().UnscaledDeltaTime();
    }
    bool loaded = false;
    // With no time left the ad controller is not asked at all, so a wait of 0 ends in the same
    // Update and the menu opens at once.
    if (timeLoadingAds > 0.0F) {
        Guarded("the rewarded video check",
                [&] { loaded = Dominoes::MultiAdsController::GetInstance()->IsLoadedRewardedVideoAd(); });
    }
    if (timeLoadingAds <= 0.0F || loaded) {
        isLoadingAds = false;
        _adsWaitOver = true;
    }
}

// The remote wait in seconds, kept within 0 and the longest a player would sit through.
double LaucherSceneController::ReadTimeLoadingAds() const {
    double seconds = 0.0;
    try {
        seconds = remoteConfig ? remoteConfig->GetDouble(TIME_LOADING_ADS) : 0.0;
    } catch (const std::exception& failure) {
        Engine2D::Log::Warning(std::string("The remote time_loading_ads cannot be read (") + failure.what() +
                               "); the launcher does not wait for a video");
        return 0.0;
    }
    // Checked before the upper limit, so infinity and NaN give 0 rather than 30; -2 also gives 0,
    // while 45 is cut to 30 below.
    if (!std::isfinite(seconds) || seconds < 0.0) {
        Engine2D::Log::Warning(
            fmt::format("The remote time_loading_ads is {}; the launcher does not wait", seconds));
        return 0.0;
    }
    if (seconds > MAXIMUM_TIME_LOADING_ADS) {
        Engine2D::Log::Warning(
            fmt::format("The remote time_loading_ads of {:g} seconds is too long; waiting {:g}", seconds,
                        MAXIMUM_TIME_LOADING_ADS));
        return MAXIMUM_TIME_LOADING_ADS;
    }
    return seconds;
}

// Once: the launch counted, the very first one reported, and the menu opened.
void LaucherSceneController::OpenMenu() {
    // Set before anything else, as _adsWaitOver stays true and a later Update would otherwise open
    // the menu again.
    isUpdated = true;
    // Taking one off gives the number of earlier launches, so 0 marks the first.
    const std::int32_t opened = Prefs::Increase(StoreKeys::app_open_count, 1) - 1;
    if (opened == 0) {
        Guarded("the first-open report", [] {
            Dominoes::FirebaseAnalyticsAgent::instance().TrackAppInfo(Ovra::Platform::GetSha1Signature());
        });
    }
    if (nextScene.empty()) {
        Engine2D::GameObject::Destroy(GetGameObject());
        return;
    }
    TransitionUtils::openScene(nextScene, false, false, TransitionUtils::TRANSITION_SPEED_FAST);
}
