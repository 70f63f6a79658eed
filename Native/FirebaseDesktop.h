// The desktop stand-in for the Firebase SDK: analytics and breadcrumbs to files in the data folder, remote
// configuration served from a file there; its tasks complete on its own thread, as the SDK's would.
#pragma once

#include "Native/FirebaseDesktopOptions.h"
#include "Native/NativeWorker.h"
#include "Runtime/Services/IFirebaseSdk.h"

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

namespace Native {

class FirebaseDesktop final : public Ovra::IFirebaseSdk {
public:
    static constexpr const char* ANALYTICS_FILE = "analytics.jsonl";
    static constexpr const char* CRASHLYTICS_FILE = "crashlytics.log";
    static constexpr const char* SERVER_FILE = "remote_config.json";
    // What the SDK keeps between runs: the last fetch and the active configuration.
    static constexpr const char* STATE_FILE = "remote_config_state.json";

    explicit FirebaseDesktop(FirebaseDesktopOptions options);

    // Builds one and makes it the SDK the services package finds.
    static std::shared_ptr<FirebaseDesktop> Install(FirebaseDesktopOptions options);

    Ovra::Task<Ovra::DependencyStatus> CheckAndFixDependenciesAsync() override;
    void TouchDefaultInstance() override {}
    void LogEvent(const std::string& name, const std::vector<Ovra::FirebaseParameter>& parameters) override;
    void CrashlyticsLog(const std::string& text) override;
    Ovra::ConfigInfo RemoteConfigInfo() override;
    Ovra::Task<void> SetDefaultsAsync(const Ovra::RemoteConfigDefaults& defaults) override;
    Ovra::Task<void> FetchAsync(double cacheExpirationSeconds) override;
    Ovra::Task<bool> ActivateAsync() override;
    Ovra::ConfigValue GetValue(const std::string& key) override;

private:
    void LoadState();
    void SaveState() const;
    nlohmann::json ReadServer() const;
    void AppendLine(const char* file, const std::string& line);

    FirebaseDesktopOptions _options;
    mutable std::mutex _lock;
    nlohmann::json _fetched = nlohmann::json::object();
    nlohmann::json _active = nlohmann::json::object();
    nlohmann::json _defaults = nlohmann::json::object();
    std::int64_t _fetchTime = 0;
    Ovra::LastFetchStatus _lastFetchStatus = Ovra::LastFetchStatus::Pending;
    bool _fetchActivated = true;
    // Last member: stopped first, so no job runs against members already gone.
    std::unique_ptr<NativeWorker> _worker;
};

} // namespace Native
