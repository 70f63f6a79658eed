// A Firebase SDK the test drives: records what it is sent and completes its tasks when told.
#pragma once

#include "Runtime/Core/TaskCompletionSource.h"
#include "Runtime/Services/IFirebaseSdk.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace OvraTest {

// Keeps what a test's code sends to Firebase and lets the test decide when the slow answers
// arrive. Events, breadcrumbs and touches are recorded, while the dependency check and the fetch
// stay pending until their completion sources are set. Remote config values move through three
// maps on a shared Server: FinishFetch copies values to fetched, ActivateAsync copies fetched to
// active, and GetValue reads active alone. A new value therefore needs both steps, in that order,
// before it can be read. Handing the same Server to a second fake carries this state into it, as
// between two runs.
class FakeFirebaseSdk final : public Ovra::IFirebaseSdk {
public:
    struct LoggedEvent {
        std::string name;
        std::vector<Ovra::FirebaseParameter> parameters;
    };
    // What the SDK keeps between runs.
    struct Server {
        std::map<std::string, Ovra::ConfigValue> values;
        std::map<std::string, Ovra::ConfigValue> fetched;
        std::map<std::string, Ovra::ConfigValue> active;
        std::int64_t fetchTimeMilliseconds = 0;
        Ovra::LastFetchStatus status = Ovra::LastFetchStatus::Pending;
        // Starts true, so an activation before the first finished fetch reports false.
        bool fetchActivated = true;
    };

    explicit FakeFirebaseSdk(std::shared_ptr<Server> server = std::make_shared<Server>())
        : server(std::move(server)) {}

    Ovra::Task<Ovra::DependencyStatus> CheckAndFixDependenciesAsync() override {
        return dependencies.GetTask();
    }
    void TouchDefaultInstance() override { ++touched; }
    void LogEvent(const std::string& name, const std::vector<Ovra::FirebaseParameter>& parameters) override {
        events.push_back({name, parameters});
    }
    void CrashlyticsLog(const std::string& text) override { breadcrumbs.push_back(text); }
    Ovra::ConfigInfo RemoteConfigInfo() override { return {server->fetchTimeMilliseconds, server->status}; }
    Ovra::Task<void> SetDefaultsAsync(const Ovra::RemoteConfigDefaults&) override {
        return Ovra::Task<void>::CompletedTask();
    }
    Ovra::Task<void> FetchAsync(double) override { return fetch.GetTask(); }
    // Completes the pending fetch with the server's values, stamped `unixSeconds`.
    void FinishFetch(std::int64_t unixSeconds) {
        server->fetched = server->values;
        server->fetchTimeMilliseconds = unixSeconds * 1000;
        server->status = Ovra::LastFetchStatus::Success;
        server->fetchActivated = false;
        // Completed last, so whoever waits on the fetch finds the new time, status and values in
        // place. Nothing here renews the source, so later FetchAsync calls get the same finished
        // task.
        fetch.TrySetResult();
    }
    Ovra::Task<bool> ActivateAsync() override {
        // Read before the flag is set below: the first activation after a fetch gives true, a
        // second one false.
        const bool activated = !server->fetchActivated;
        server->active = server->fetched;
        server->fetchActivated = true;
        return Ovra::Task<bool>::FromResult(activated);
    }
    Ovra::ConfigValue GetValue(const std::string& key) override {
        const auto found = server->active.find(key);
        return found == server->active.end() ? Ovra::ConfigValue{} : found->second;
    }

    Ovra::TaskCompletionSource<Ovra::DependencyStatus> dependencies;
    Ovra::TaskCompletionSource<void> fetch;
    std::vector<LoggedEvent> events;
    std::vector<std::string> breadcrumbs;
    int touched = 0;
    std::shared_ptr<Server> server;
};

} // namespace OvraTest
