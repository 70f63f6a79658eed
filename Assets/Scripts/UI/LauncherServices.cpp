// The services' start in order, their stand-ins when one fails, and their registration.
#include "UI/LauncherServices.h"

#include "Data/BuildSettings.h"
#include "Engine2D/Log.h"
#include "Runtime/Core/PluginManager.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Core/Utils.h"
#include "Runtime/Services/DefaultDataManager.h"
#include "Runtime/Services/FirebaseAnalyticsManager.h"
#include "Runtime/Services/FirebaseLogManager.h"
#include "Runtime/Services/FirebaseRemoteConfigManager.h"
#include "Runtime/Services/IAppsFlyer.h"
#include "Runtime/Services/NullAnalyticsManager.h"
#include "Runtime/Services/NullLogManager.h"
#include "Runtime/Services/NullRemoteConfigManager.h"

#include <array>
#include <fmt/format.h>
#include <mutex>

namespace Dominoes::UI {
namespace {

std::mutex& FactoryMutex() {
    static std::mutex mutex;
    return mutex;
}

LauncherServices::Factory& CurrentFactory() {
    static LauncherServices::Factory factory;
    return factory;
}

std::shared_ptr<LauncherServices>& LastStart() {
    static std::shared_ptr<LauncherServices> last;
    return last;
}

// Indexed by the numeric value of Stage, so the order must match Log, Analytics, RemoteConfig.
constexpr std::array<const char*, 3> SERVICE_NAMES{"the log manager", "the analytics manager",
                                                   "the remote configuration"};

template <class Service>
void ProvideIfAny(const std::shared_ptr<Service>& service) {
    // A factory that throws leaves the data manager null and nothing stands in for it, so a null
    // is passed over here.
    if (service) {
        Ovra::ServiceLocator::Provide(service);
    }
}

} // namespace

Ovra::RemoteConfigDefaults LauncherServices::RemoteDefaults() {
    return {{"ads_config", std::string("{}")}, {"time_loading_ads", 0.0}, {"starhaven_promotion", false}};
}

LauncherServices::Services LauncherServices::FirebaseServices(const Ovra::RemoteConfigDefaults& defaults) {
    Services services;
    services.data = std::make_shared<Ovra::DefaultDataManager>();
    services.log = std::make_shared<Ovra::FirebaseLogManager>();
    services.analytics = std::make_shared<Ovra::FirebaseAnalyticsManager>();
    services.remoteConfig = std::make_shared<Ovra::FirebaseRemoteConfigManager>(services.data, defaults);
    return services;
}

void LauncherServices::SetFactory(Factory factory) {
    std::lock_guard lock(FactoryMutex());
    CurrentFactory() = std::move(factory);
}

std::shared_ptr<LauncherServices> LauncherServices::Start() {
    auto self = std::make_shared<LauncherServices>();
    self->_defaults = RemoteDefaults();
    Factory factory;
    {
        // The factory is copied under the lock and called after its release, so a slow factory, or
        // one that calls SetFactory, does not hold the mutex.
        std::lock_guard lock(FactoryMutex());
        factory = CurrentFactory() ? CurrentFactory() : FirebaseServices;
    }
    try {
        self->_services = factory(self->_defaults);
    } catch (const std::exception& failure) {
        // The services stay null after this; Run then treats each stage as failed and puts a null
        // service in its place.
        Engine2D::Log::Warning(std::string("The services could not be created: ") + failure.what());
    }
    LastStart() = self;
    // The capture and Run's by-value parameter keep the object alive across suspensions, even if
    // the launcher that started it is destroyed.
    Ovra::Utils::NoAwait([self] { return Run(self); });
    return self;
}

std::shared_ptr<LauncherServices> LauncherServices::Last() {
    return LastStart();
}

void LauncherServices::ForgetLast() {
    LastStart().reset();
}

// Each service starts after the one before it has, as the later ones log and report through the earlier.
Ovra::Task<void> LauncherServices::Run(std::shared_ptr<LauncherServices> self) {
    static constexpr std::array<Stage, 3> STAGES{Stage::Log, Stage::Analytics, Stage::RemoteConfig};
    for (const Stage stage : STAGES) {
        // Recorded before the await, because GiveUp reads it to know where to begin replacing.
        self->_stage = stage;
        const Services& services = self->_services;
        const std::shared_ptr<Ovra::IService> service =
            stage == Stage::Log         ? std::shared_ptr<Ovra::IService>(services.log)
            : stage == Stage::Analytics ? std::shared_ptr<Ovra::IService>(services.analytics)
                                        : std::shared_ptr<Ovra::IService>(services.remoteConfig);
        const bool started = co_await Started(service, SERVICE_NAMES.at(static_cast<std::size_t>(stage)));
        if (self->_abandoned) {
            // The launcher went on without it; what finishes now is no longer wanted.
            self->_finished = true;
            co_return;
        }
        if (!started) {
            self->ReplaceFailed(stage, service ? "failed to start" : "could not be created");
        }
    }
    self->_stage = Stage::Done;
    self->Finish();
    self->_finished = true;
}

Ovra::Task<bool> LauncherServices::Started(std::shared_ptr<Ovra::IService> service, std::string name) {
    if (!service) {
        co_return false;
    }
    try {
        const bool started = co_await service->Initialize();
        if (!started) {
            Engine2D::Log::Warning("Start-up: " + name +
                                   " reported a failed start; it answers from its defaults");
        }
        co_return true;
    } catch (const std::exception& failure) {
        Engine2D::Log::Warning("Start-up: " + name + " threw: " + failure.what());
    } catch (...) {
        Engine2D::Log::Warning("Start-up: " + name + " threw");
    }
    co_return false;
}

void LauncherServices::ReplaceFailed(Stage stage, const std::string& why) {
    const std::string name = SERVICE_NAMES.at(static_cast<std::size_t>(stage));
    Engine2D::Log::Warning(fmt::format("Start-up: {} {}; the game goes on without it", name, why));
    _failures.push_back(name);
    switch (stage) {
    case Stage::Log:
        _services.log = std::make_shared<Ovra::NullLogManager>();
        break;
    case Stage::Analytics: {
        // Stages are replaced in ascending order, so if the log failed too, this already receives
        // the null log manager.
        auto analytics = std::make_shared<Ovra::NullAnalyticsManager>(_services.log);
        Ovra::Utils::NoAwait([analytics] { return analytics->Initialize(); });
        _services.analytics = analytics;
        break;
    }
    case Stage::RemoteConfig:
        _services.remoteConfig = std::make_shared<Ovra::NullRemoteConfigManager>(_defaults);
        break;
    case Stage::Done:
        break;
    }
}

void LauncherServices::GiveUp(double waitedSeconds) {
    if (_ready) {
        return;
    }
    _abandoned = true;
    const std::string unfinished = fmt::format("did not finish starting in {:g} seconds", waitedSeconds);
    // If analytics is the one stuck, the loop starts there: the log manager is kept, analytics is
    // reported as unfinished and the remote configuration as not started.
    for (auto stage = static_cast<int>(_stage); stage < static_cast<int>(Stage::Done); ++stage) {
        ReplaceFailed(static_cast<Stage>(stage), stage == static_cast<int>(_stage)
                                                     ? unfinished
                                                     : "was not started, as one before it did not finish");
    }
    Finish();
}

// Registration, then the attribution plugin, which reports through the services just registered.
void LauncherServices::Finish() {
    ProvideIfAny(_services.data);
    ProvideIfAny(_services.log);
    ProvideIfAny(_services.analytics);
    ProvideIfAny(_services.remoteConfig);
    // A std::exception here, missing build settings included, is recorded as a failure but leaves
    // the services registered above in place.
    try {
        const auto settings = BuildSettings::Current();
        const auto appsFlyer = Ovra::PluginManager::CreatePlugin<Ovra::IAppsFlyer>();
        appsFlyer->Initialize(settings->AppsFlyerDevKey(), settings->AppStoreId());
        appsFlyer->StartTracking();
    } catch (const std::exception& failure) {
        Engine2D::Log::Warning(std::string("Start-up: the attribution plugin did not start (") +
                               failure.what() + "); the game goes on without it");
        _failures.emplace_back("the attribution plugin");
    }
    _registered = _services;
    // Set last, so _registered is filled by the time readiness shows.
    _ready = true;
}

} // namespace Dominoes::UI
