// Start-up and shut-down of the services package, in the order the services depend on each other.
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
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"
#include "Engine2D/ShutdownSignals.h"
#include "Monetisation/EventConversionManager.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/MultiAdsManager.h"
#include "Native/Ads/AdOverlay.h"
#include "Native/Ads/DesktopAdNetworks.h"
#include "Native/Ads/WorkerTimeline.h"
#include "Native/FirebaseDesktop.h"
#include "Native/NativeSide.h"
#include "Native/Store/StoreSheetOverlay.h"
#include "Runtime/Ads/Adapters/AdColony.h"
#include "Runtime/Ads/Adapters/AdMob.h"
#include "Runtime/Ads/Adapters/FacebookAds.h"
#include "Runtime/Ads/Adapters/IronSource.h"
#include "Runtime/Ads/Adapters/UnityAds.h"
#include "Runtime/Ads/Objects/ConnectionTest.h"
#include "Runtime/Core/MainThread.h"
#include "Runtime/Core/Platform.h"
#include "Runtime/Core/PluginManager.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Core/Utils.h"
#include "Runtime/Services/Adjust.h"
#include "Runtime/Services/AppsFlyer.h"
#include "Runtime/Services/DefaultDataManager.h"
#include "Runtime/Services/FirebaseAnalyticsManager.h"
#include "Runtime/Services/FirebaseLogManager.h"
#include "Runtime/Services/FirebaseManager.h"
#include "Runtime/Services/FirebaseRemoteConfigManager.h"
#include "Runtime/Services/FirebaseRuntime.h"

#include <thread>

namespace {

// The remote switches the game reads, with the values that hold until a fetched configuration is active.
Ovra::RemoteConfigDefaults RemoteDefaults() {
    return {{"ads_config", std::string("{}")}, {"time_loading_ads", 0.0}, {"starhaven_promotion", false}};
}

Native::NativeSideKind ChooseNativeSide(const Dominoes::BuildSettings& settings) {
    if (const auto kind = Native::NativeSide::ParseKind(settings.NativeSide())) {
        return *kind;
    }
    Engine2D::Log::Warning("The native_side setting must be desktop or none; using desktop");
    return Native::NativeSideKind::Desktop;
}

void RegisterAdNetworks() {
    Ovra::AdMob::RegisterFactories();
    Ovra::FacebookAds::RegisterFactories();
    Ovra::IronSource::RegisterFactories();
    Ovra::UnityAds::RegisterFactories();
    Ovra::AdColony::RegisterFactories();
}

// The four networks' SDKs answer on the desktop transport, each as its settings say.
std::shared_ptr<Native::DesktopAdNetworks>
InstallAdNetworks(const std::shared_ptr<Native::DesktopMessageBridge>& transport,
                  const Dominoes::BuildSettings& settings) {
    auto networks =
        Native::DesktopAdNetworks::Install(transport, std::make_shared<Native::WorkerTimeline>(transport));
    std::uint64_t seed = 1;
    for (const char* name : {"AdMob", "FacebookAds", "IronSource", "UnityAds"}) {
        auto networkSettings = AdNetworkSettings::For(settings, name);
        networkSettings.seed = seed++;
        networks->Network(name).SetSettings(networkSettings);
    }
    return networks;
}

// The store answers from its own thread; its events wait in the main thread's queue for the next frame.
std::shared_ptr<Native::DesktopStore> InstallStore(Engine2D::Engine& engine,
                                                   const Dominoes::BuildSettings& settings,
                                                   const std::optional<Engine2D::DataFolder>& folder) {
    std::optional<std::filesystem::path> record;
    if (folder) {
        record = folder->Path() / Native::StorePurchaseFile::FILE_NAME;
    } else {
        Engine2D::Log::Warning("Without a data folder the store keeps its open purchases in memory only");
    }
    auto timeline = std::make_unique<Native::WorkerStoreTimeline>(
        [dispatcher = Ovra::Internal::MainThread::Dispatcher()](Native::StoreTimeline::Job event) {
            dispatcher->Dispatch(std::move(event));
        });
    auto store = std::make_shared<Native::DesktopStore>(
        StoreSettings::ProductsPath(settings, engine.GetResources()), Native::StorePurchaseFile(record),
        StoreSettings::For(settings), std::move(timeline));
    Engine2D::IPurchaseService::SetCurrent(store);
    return store;
}

// The first open of the app ever is reported once, with the app's signature.
void TrackFirstOpen() {
    // Saturates at the 32-bit limit, where a stored count of 2147483647 would wrap round.
    const std::int32_t opened = Prefs::Increase(StoreKeys::app_open_count, 1);
    if (opened == 1) {
        Dominoes::FirebaseAnalyticsAgent::instance().TrackAppInfo(Ovra::Platform::GetSha1Signature());
    }
}

} // namespace

struct ServicesBootstrap::Run {
    std::shared_ptr<const Dominoes::BuildSettings> settings;
    std::optional<Native::NativeSide> native;
    std::shared_ptr<Ovra::DefaultDataManager> data = std::make_shared<Ovra::DefaultDataManager>();
    std::shared_ptr<Ovra::FirebaseLogManager> log = std::make_shared<Ovra::FirebaseLogManager>();
    std::shared_ptr<Ovra::FirebaseAnalyticsManager> analytics =
        std::make_shared<Ovra::FirebaseAnalyticsManager>();
    std::shared_ptr<Ovra::FirebaseRemoteConfigManager> remoteConfig =
        std::make_shared<Ovra::FirebaseRemoteConfigManager>(data, RemoteDefaults());
    std::shared_ptr<Dominoes::MultiAdsManager> ads;
    // Null without a desktop native side.
    std::shared_ptr<Native::DesktopAdNetworks> adNetworks;
    Engine2D::GameObject* adOverlay = nullptr;
    std::shared_ptr<Native::DesktopStore> store;
    Engine2D::GameObject* storeSheet = nullptr;
    // The background start has ended, well or not.
    bool finished = false;
    bool started = false;

    static Ovra::Task<void> Start(std::shared_ptr<Run> run);
    static void StartAds(Run& run);
    bool Settled() const;
};

// Each service starts after the one before it has, as the later ones log and report through the earlier.
Ovra::Task<void> ServicesBootstrap::Run::Start(std::shared_ptr<Run> run) {
    try {
        // Each await stands in its own statement: resuming inside a condition freed the frame on GCC 12.
        const bool logStarted = co_await run->log->Initialize();
        const bool analyticsStarted = co_await run->analytics->Initialize();
        const bool remoteStarted = co_await run->remoteConfig->Initialize();
        if (!logStarted || !analyticsStarted || !remoteStarted) {
            Engine2D::Log::Warning("A service reported a failed start; it keeps answering from its defaults");
        }
        Ovra::ServiceLocator::Provide(run->data);
        Ovra::ServiceLocator::Provide(run->log);
        Ovra::ServiceLocator::Provide(run->analytics);
        Ovra::ServiceLocator::Provide(run->remoteConfig);
        StartAds(*run);

        const auto appsFlyer = Ovra::PluginManager::CreatePlugin<Ovra::IAppsFlyer>();
        appsFlyer->Initialize(run->settings->AppsFlyerDevKey(), run->settings->AppStoreId());
        appsFlyer->StartTracking();

        Dominoes::FirebaseAnalyticsAgent::instance().Initialize();
        Dominoes::EventConversionManager::Load();
        TrackFirstOpen();
        SocialServices::Start(*run->settings, *run->native);
        run->started = true;
    } catch (...) {
        run->finished = true;
        throw;
    }
    run->finished = true;
}

// The game's ads service reads its configuration from the remote values, so it comes after them.
void ServicesBootstrap::Run::StartAds(Run& run) {
    run.ads = std::make_shared<Dominoes::MultiAdsManager>(run.remoteConfig);
    Dominoes::ServiceLocator::AddService<Dominoes::IMultiAdsManager>(run.ads);
    run.ads->Initialize();
    if (const auto& manager = run.ads->AdsManager()) {
        Ovra::ServiceLocator::Provide(manager);
    }
}

// Nothing the services started is still under way, or it never can end.
bool ServicesBootstrap::Run::Settled() const {
    if (!finished) {
        return false;
    }
    const auto firebase = Ovra::FirebaseManager::Initialize();
    if (firebase.IsCompleted() && (firebase.IsFaulted() || !firebase.Result())) {
        return true;
    }
    return log->IsInitialized() && analytics->IsInitialized() && remoteConfig->IsFetched();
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
    _run->native = Native::NativeSide::Create(ChooseNativeSide(*_run->settings));
    Ovra::AppsFlyer::RegisterFactories();
    Ovra::Adjust::RegisterFactories();
    RegisterAdNetworks();
    Ovra::PluginManager::SetNative(_run->native->Bindings());
    Ovra::PluginManager::InitializePlugins();
    if (const auto& transport = _run->native->Desktop()) {
        _run->adNetworks = InstallAdNetworks(transport, *_run->settings);
        _run->adOverlay =
            Native::AdOverlay::Install(engine.GetSceneGraph(), _run->adNetworks).GetGameObject();
        _run->store = InstallStore(engine, *_run->settings, folder);
        _run->storeSheet =
            Native::StoreSheetOverlay::Install(engine.GetSceneGraph(), _run->store->Sheet()).GetGameObject();
    }
    if (folder) {
        Native::FirebaseDesktop::Install(
            Native::FirebaseDesktopOptions::FromEnvironment(folder->Path(), environment));
    } else {
        Engine2D::Log::Warning(
            "Without a data folder there is no Firebase: analytics are not recorded and remote "
            "values stay at their defaults");
    }
    Ovra::Utils::NoAwait([run = _run] { return Run::Start(run); });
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
    if (_run->ads) {
        Dominoes::ServiceLocator::RemoveService<Dominoes::IMultiAdsManager>();
    }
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
    return _run->started;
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
    const auto deadline = std::chrono::steady_clock::now() + SETTLE_LIMIT;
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
