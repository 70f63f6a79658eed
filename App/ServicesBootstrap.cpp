// What the services package runs on, set up before the launcher starts it, and taken down at exit.
#include "App/ServicesBootstrap.h"

#include "App/AdNetworkSettings.h"
#include "App/SocialServices.h"
#include "App/StoreSettings.h"
#include "Data/BuildSettings.h"
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Data/ServiceLocator.h"
#include "Data/Singleton.h"
#include "Data/StoreKeys.h"
#include "Engine2D/Log.h"
#include "Engine2D/Screen.h"
#include "Engine2D/ShutdownSignals.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/IMultiAdsManager.h"
#include "Native/Ads/AdOverlay.h"
#include "Native/Ads/DesktopAdNetworks.h"
#include "Native/Ads/TimerQueueTimeline.h"
#include "Native/Ads/WorkerTimeline.h"
#include "Native/FirebaseDesktop.h"
#include "Native/NativeSide.h"
#include "Native/Store/StoreSheetOverlay.h"
#include "Native/Store/StoreTimeline.h"
#include "Runtime/Ads/Adapters/AdColony.h"
#include "Runtime/Ads/Adapters/AdMob.h"
#include "Runtime/Ads/Adapters/FacebookAds.h"
#include "Runtime/Ads/Adapters/IronSource.h"
#include "Runtime/Ads/Adapters/UnityAds.h"
#include "Runtime/Ads/Objects/ConnectionTest.h"
#include "Runtime/Bridge/MessageBridge.h"
#include "Runtime/Core/MainThread.h"
#include "Runtime/Core/PluginManager.h"
#include "Runtime/Services/Adjust.h"
#include "Runtime/Services/AppsFlyer.h"
#include "Runtime/Services/FirebaseAnalyticsManager.h"
#include "Runtime/Services/FirebaseLogManager.h"
#include "Runtime/Services/FirebaseManager.h"
#include "Runtime/Services/FirebaseRemoteConfigManager.h"
#include "Runtime/Services/FirebaseRuntime.h"
#include "UI/LauncherServices.h"

#include <thread>

namespace {

Native::NativeSideKind ChooseNativeSide(const Dominoes::BuildSettings& settings) {
    if (const auto kind = Native::NativeSide::ParseKind(settings.NativeSide())) {
        return *kind;
    }
    Engine2D::Log::Warning("The native_side setting must be desktop or none; using desktop");
    return Native::NativeSideKind::Desktop;
}

// The native view is the area the game draws into (the window's portrait area, or the headless pretend
// screen): the banner is placed in its pixels, and the overlay draws it there.
Native::DesktopOptions GameView() {
    Native::DesktopOptions options;
    options.viewSize = [] {
        return Ovra::Internal::ViewSize{Engine2D::Screen::width(), Engine2D::Screen::height()};
    };
    return options;
}

void RegisterAdNetworks() {
    Ovra::AdMob::RegisterFactories();
    Ovra::FacebookAds::RegisterFactories();
    Ovra::IronSource::RegisterFactories();
    Ovra::UnityAds::RegisterFactories();
    Ovra::AdColony::RegisterFactories();
}

// The networks' own thread in real time, their events through the desktop transport; or the engine's timers,
// their events handed to the package on the main thread at their moment.
std::shared_ptr<Native::IAdTimeline>
AdTimeline(Engine2D::Engine& engine, const std::shared_ptr<Native::DesktopMessageBridge>& transport,
           bool onEngineClock) {
    if (!onEngineClock) {
        return std::make_shared<Native::WorkerTimeline>(transport);
    }
    return std::make_shared<Native::TimerQueueTimeline>(
        engine.RealTimers(), [](const std::string& tag, const std::string& message) {
            const auto bridge =
                std::dynamic_pointer_cast<Ovra::Internal::MessageBridge>(Ovra::PluginManager::Bridge());
            if (!bridge) {
                Engine2D::Log::Warning("An ad network's " + tag + " came before the bridge; it is dropped");
                return;
            }
            bridge->CallCpp(tag, message);
        });
}

// The four networks' SDKs answer on the desktop transport, each as its settings say.
std::shared_ptr<Native::DesktopAdNetworks>
InstallAdNetworks(const std::shared_ptr<Native::DesktopMessageBridge>& transport,
                  std::shared_ptr<Native::IAdTimeline> timeline, const Dominoes::BuildSettings& settings) {
    auto networks = Native::DesktopAdNetworks::Install(transport, std::move(timeline));
    std::uint64_t seed = 1;
    for (const char* name : {"AdMob", "FacebookAds", "IronSource", "UnityAds"}) {
        auto networkSettings = AdNetworkSettings::For(settings, name);
        networkSettings.seed = seed++;
        networks->Network(name).SetSettings(networkSettings);
    }
    return networks;
}

// The store answers from its own thread, its events waiting in the main thread's queue for the next frame;
// or on the engine's timers.
std::unique_ptr<Native::StoreTimeline> StoreTimeline(Engine2D::Engine& engine, bool onEngineClock) {
    if (onEngineClock) {
        return std::make_unique<Native::TimerStoreTimeline>(engine.RealTimers());
    }
    return std::make_unique<Native::WorkerStoreTimeline>(
        [dispatcher = Ovra::Internal::MainThread::Dispatcher()](Native::StoreTimeline::Job event) {
            dispatcher->Dispatch(std::move(event));
        });
}

std::shared_ptr<Native::DesktopStore> InstallStore(Engine2D::Engine& engine,
                                                   const Dominoes::BuildSettings& settings,
                                                   const std::optional<Engine2D::DataFolder>& folder,
                                                   bool onEngineClock) {
    std::optional<std::filesystem::path> record;
    if (folder) {
        record = folder->Path() / Native::StorePurchaseFile::FILE_NAME;
    } else {
        Engine2D::Log::Warning("Without a data folder the store keeps its open purchases in memory only");
    }
    auto store = std::make_shared<Native::DesktopStore>(
        StoreSettings::ProductsPath(settings, engine.GetResources()), Native::StorePurchaseFile(record),
        StoreSettings::For(settings), StoreTimeline(engine, onEngineClock));
    Engine2D::IPurchaseService::SetCurrent(store);
    return store;
}

// A Firebase service of the launch that has not yet done what it began; stand-ins never have anything left.
template <class Firebase, class Service, class Done>
bool StillBusy(const std::shared_ptr<Service>& service, Done done) {
    const auto firebase = std::dynamic_pointer_cast<Firebase>(service);
    return firebase && !done(*firebase);
}

} // namespace

struct ServicesBootstrap::Run {
    std::shared_ptr<const Dominoes::BuildSettings> settings;
    std::optional<Native::NativeSide> native;
    // Null without a desktop native side.
    std::shared_ptr<Native::DesktopAdNetworks> adNetworks;
    Engine2D::GameObject* adOverlay = nullptr;
    std::shared_ptr<Native::DesktopStore> store;
    Engine2D::GameObject* storeSheet = nullptr;

    bool Settled() const;
};

// Nothing the launch started is still under way, or it never can end.
bool ServicesBootstrap::Run::Settled() const {
    const auto launch = Dominoes::UI::LauncherServices::Last();
    if (!launch || launch->HasGivenUp()) {
        return true;
    }
    if (!launch->IsFinished()) {
        return false;
    }
    const auto& services = launch->Registered();
    const bool logBusy =
        StillBusy<Ovra::FirebaseLogManager>(services.log, [](auto& s) { return s.IsInitialized(); });
    const bool analyticsBusy = StillBusy<Ovra::FirebaseAnalyticsManager>(
        services.analytics, [](auto& s) { return s.IsInitialized(); });
    const bool remoteBusy = StillBusy<Ovra::FirebaseRemoteConfigManager>(
        services.remoteConfig, [](auto& s) { return s.IsFetched(); });
    if (!logBusy && !analyticsBusy && !remoteBusy) {
        return true;
    }
    // Asked only once a Firebase service has started it: asking first would start it at exit.
    const auto firebase = Ovra::FirebaseManager::Initialize();
    return firebase.IsCompleted() && (firebase.IsFaulted() || !firebase.Result());
}

ServicesBootstrap::ServicesBootstrap(Engine2D::Engine& engine, const ProgramOptions& options,
                                     const std::optional<Engine2D::DataFolder>& folder,
                                     const Engine2D::Environment::Lookup& environment)
    : _run(std::make_shared<Run>()) {
    _run->settings = std::make_shared<const Dominoes::BuildSettings>(
        Dominoes::BuildSettings::Load(engine.GetResources(), environment, options.settings));
    Dominoes::BuildSettings::SetCurrent(_run->settings);
    Ovra::Internal::ConnectionTest::SetProbeHost(_run->settings->ConnectionProbeHost());

    Ovra::Internal::MainThread::Install(engine);
    Native::DesktopOptions desktop = GameView();
    // Only the first open reports the signature, so only then is the program file hashed ahead of the ask;
    // a later start would read tens of megabytes for nothing.
    desktop.digestEarly = Prefs::GetInt(StoreKeys::app_open_count) == 0;
    _run->native = Native::NativeSide::Create(ChooseNativeSide(*_run->settings), std::move(desktop));
    Ovra::AppsFlyer::RegisterFactories();
    Ovra::Adjust::RegisterFactories();
    RegisterAdNetworks();
    // The launcher initialises the plugins over this native side.
    Ovra::PluginManager::SetNative(_run->native->Bindings());
    if (const auto& transport = _run->native->Desktop()) {
        _run->adNetworks = InstallAdNetworks(
            transport, AdTimeline(engine, transport, options.nativeOnEngineClock), *_run->settings);
        _run->adOverlay =
            Native::AdOverlay::Install(engine.GetSceneGraph(), _run->adNetworks).GetGameObject();
        _run->store = InstallStore(engine, *_run->settings, folder, options.nativeOnEngineClock);
        _run->storeSheet =
            Native::StoreSheetOverlay::Install(engine.GetSceneGraph(), _run->store->Sheet()).GetGameObject();
    }
    SocialServices::Configure(*_run->settings, *_run->native);
    if (folder) {
        Native::FirebaseDesktop::Install(
            Native::FirebaseDesktopOptions::FromEnvironment(folder->Path(), environment));
    } else {
        Engine2D::Log::Warning(
            "Without a data folder there is no Firebase: analytics are not recorded and remote "
            "values stay at their defaults");
    }
}

ServicesBootstrap::~ServicesBootstrap() {
    Settle();
    Engine2D::GameObject::Destroy(_run->adOverlay);
    Engine2D::GameObject::Destroy(_run->storeSheet);
    // The purchase manager may still hold the store; its events then wait in a queue nobody pumps.
    Engine2D::IPurchaseService::SetCurrent(nullptr);
    _run->store.reset();
    // The networks' thread stops before the package it talks to goes.
    _run->adNetworks.reset();
    Dominoes::FirebaseAnalyticsAgent::instance().Reset();
    SocialServices::Stop();
    Dominoes::ServiceLocator::RemoveService<Dominoes::IMultiAdsManager>();
    Dominoes::UI::LauncherServices::ForgetLast();
    // Nothing closing down may bring a shared object back.
    Singleton<DataManager>::OnApplicationQuit();
    Ovra::PluginManager::Shutdown();
    Ovra::Internal::MainThread::Uninstall();
    Ovra::FirebaseRuntime::Install(nullptr);
    Ovra::FirebaseManager::Reset();
    Ovra::Internal::ConnectionTest::SetProbeHost("");
    Dominoes::BuildSettings::SetCurrent(nullptr);
}

bool ServicesBootstrap::IsStarted() const {
    const auto launch = Dominoes::UI::LauncherServices::Last();
    return launch && launch->IsReady();
}

std::shared_ptr<const Native::MessageRecorder> ServicesBootstrap::NativeMessages() const {
    return _run->native->Recorder();
}

std::shared_ptr<Native::DesktopAdNetworks> ServicesBootstrap::AdNetworks() const {
    return _run->adNetworks;
}

std::shared_ptr<Native::DesktopStore> ServicesBootstrap::Store() const {
    return _run->store;
}

void ServicesBootstrap::Settle() const {
    const auto deadline = std::chrono::steady_clock::now() + _settleLimit;
    // A player who asked the program to stop is not kept waiting for the services.
    while (!_run->Settled() && !Engine2D::ShutdownSignals::Requested() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        Ovra::Internal::MainThread::Dispatcher()->Pump();
        Ovra::Internal::MainThread::Timers().RunDue();
    }
    if (!_run->Settled()) {
        Engine2D::Log::Warning("The services were still starting at exit; what they had queued is lost");
    }
}
