// The launcher's background start of the services package: the data store, the log, analytics and
// remote-configuration managers (each started after the one before), their registration, and the
// attribution plugin. A service that fails to start, or is still starting when the launcher stops waiting,
// is replaced by one that does nothing, so the game always reaches its menu.
#pragma once

#include "Runtime/Core/Task.h"
#include "Runtime/Services/FirebaseTypes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Ovra {
class IDataManager;
class ILogManager;
class IAnalyticsManager;
class IRemoteConfigManager;
class IService;
} // namespace Ovra

namespace Dominoes::UI {

class LauncherServices : public std::enable_shared_from_this<LauncherServices> {
public:
    struct Services {
        std::shared_ptr<Ovra::IDataManager> data;
        std::shared_ptr<Ovra::ILogManager> log;
        std::shared_ptr<Ovra::IAnalyticsManager> analytics;
        std::shared_ptr<Ovra::IRemoteConfigManager> remoteConfig;
    };
    // Creates the services (not yet started) given the remote-configuration defaults.
    using Factory = std::function<Services(const Ovra::RemoteConfigDefaults&)>;

    // The remote switches the game reads, with the values that hold until a fetched configuration is active.
    static Ovra::RemoteConfigDefaults RemoteDefaults();
    // The Firebase services over the package's data store: what a run uses unless a factory is set.
    static Services FirebaseServices(const Ovra::RemoteConfigDefaults& defaults);
    // Null puts FirebaseServices back.
    static void SetFactory(Factory factory);

    // Creates the services and starts them in the background.
    static std::shared_ptr<LauncherServices> Start();
    // The last start of this process, or null.
    static std::shared_ptr<LauncherServices> Last();
    static void ForgetLast();

    // Every service is registered (started, or replaced by a null one) and the attribution has started.
    bool IsReady() const { return _ready; }
    // The background start has ended: nothing it began is still under way.
    bool IsFinished() const { return _finished; }
    // The launcher stopped waiting for it; what it still does is no longer wanted.
    bool HasGivenUp() const { return _abandoned; }
    // Stops waiting: each service not started yet is replaced by a null one, named in the log.
    void GiveUp(double waitedSeconds);
    // The services as registered; all null before IsReady.
    const Services& Registered() const { return _registered; }
    // What could not start, by name ("the log manager", ...), in the order it was found.
    const std::vector<std::string>& Failures() const { return _failures; }

private:
    enum class Stage {
        Log,
        Analytics,
        RemoteConfig,
        Done
    };

    static Ovra::Task<void> Run(std::shared_ptr<LauncherServices> self);
    // True when the service's start did not throw; a start that reports failure keeps the service, which
    // answers from its defaults.
    static Ovra::Task<bool> Started(std::shared_ptr<Ovra::IService> service, std::string name);
    void ReplaceFailed(Stage stage, const std::string& why);
    void Finish();

    Ovra::RemoteConfigDefaults _defaults;
    Services _services;
    Services _registered;
    Stage _stage = Stage::Log;
    std::vector<std::string> _failures;
    bool _ready = false;
    bool _finished = false;
    bool _abandoned = false;
};

} // namespace Dominoes::UI
