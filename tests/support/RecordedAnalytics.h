// Catches what the game's analytics agent sends, for the lifetime of one test: its events through the
// services registry and its conversions through a fake Firebase SDK, in the order they left.
#pragma once

#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Runtime/Core/ServiceLocator.h"
#include "Runtime/Core/Task.h"
#include "Runtime/Services/FirebaseRuntime.h"
#include "Runtime/Services/IAnalyticsManager.h"
#include "support/FakeFirebaseSdk.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace TestSupport {

struct SentEvent {
    std::string name;
    Ovra::AnalyticsParameters parameters;

    // A parameter's value as the text the back end receives; "<absent>" when the event has none of that name.
    std::string Text(const std::string& key) const {
        for (const auto& [name, value] : parameters) {
            if (name == key) {
                if (const auto* text = std::get_if<std::string>(&value)) {
                    return *text;
                }
                if (const auto* number = std::get_if<std::int32_t>(&value)) {
                    return std::to_string(*number);
                }
                return "<other>";
            }
        }
        return "<absent>";
    }
    // The name and every parameter's text in sent order, one space apart: "track_play scene_game play_quit".
    std::string Line() const {
        std::string line = name;
        for (const auto& parameter : parameters) {
            line += ' ' + Text(parameter.first);
        }
        return line;
    }
};

class RecordingAnalyticsManager final : public Ovra::IAnalyticsManager {
public:
    using ServiceInterfaces = Ovra::ServiceInterfaceList<Ovra::IAnalyticsManager>;

    Ovra::Task<bool> Initialize() override { return Ovra::Task<bool>::FromResult(true); }
    void Destroy() override {}
    void LogEvent(std::shared_ptr<const Ovra::IAnalyticsEvent> analyticsEvent) override {
        Record({analyticsEvent->EventName(), analyticsEvent->Parameters()});
    }
    void Record(SentEvent sent) {
        if (onEvent) {
            onEvent(sent);
        }
        events.push_back(std::move(sent));
    }

    std::vector<SentEvent> events;
    std::function<void(const SentEvent&)> onEvent;
};

// Conversions go straight to the SDK; this one hands them to the same record, so the order holds. The rest
// of the SDK is the plain fake's.
class ConversionSdk final : public Ovra::IFirebaseSdk {
public:
    explicit ConversionSdk(RecordingAnalyticsManager& record) : _record(record) {}
    void LogEvent(const std::string& name, const std::vector<Ovra::FirebaseParameter>&) override {
        _record.Record({name, {}});
    }
    Ovra::Task<Ovra::DependencyStatus> CheckAndFixDependenciesAsync() override {
        return _fake.CheckAndFixDependenciesAsync();
    }
    void TouchDefaultInstance() override { _fake.TouchDefaultInstance(); }
    void CrashlyticsLog(const std::string& text) override { _fake.CrashlyticsLog(text); }
    Ovra::ConfigInfo RemoteConfigInfo() override { return _fake.RemoteConfigInfo(); }
    Ovra::Task<void> SetDefaultsAsync(const Ovra::RemoteConfigDefaults& defaults) override {
        return _fake.SetDefaultsAsync(defaults);
    }
    Ovra::Task<void> FetchAsync(double timeout) override { return _fake.FetchAsync(timeout); }
    Ovra::Task<bool> ActivateAsync() override { return _fake.ActivateAsync(); }
    Ovra::ConfigValue GetValue(const std::string& key) override { return _fake.GetValue(key); }

private:
    RecordingAnalyticsManager& _record;
    OvraTest::FakeFirebaseSdk _fake;
};

// Initialises the agent on construction; on destruction leaves it as a fresh run has it and puts back the
// analytics service and SDK that were there before.
class RecordedAnalytics {
public:
    RecordedAnalytics() : _previousSdk(Ovra::FirebaseRuntime::Find()) {
        try {
            _previousManager = Ovra::ServiceLocator::Resolve<Ovra::IAnalyticsManager>();
        } catch (const std::exception&) {
            // Nothing registered yet: nothing to put back.
        }
        Ovra::ServiceLocator::Provide(manager);
        Ovra::FirebaseRuntime::Install(sdk);
        Dominoes::FirebaseAnalyticsAgent::instance().Initialize();
    }
    ~RecordedAnalytics() {
        Dominoes::FirebaseAnalyticsAgent::instance().Reset();
        Ovra::FirebaseRuntime::Install(_previousSdk);
        if (_previousManager) {
            Ovra::ServiceLocator::Provide(_previousManager);
        }
    }
    RecordedAnalytics(const RecordedAnalytics&) = delete;
    RecordedAnalytics& operator=(const RecordedAnalytics&) = delete;

    const std::vector<SentEvent>& Events() const { return manager->events; }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& sent : Events()) {
            lines.push_back(sent.Line());
        }
        return lines;
    }

    std::shared_ptr<RecordingAnalyticsManager> manager = std::make_shared<RecordingAnalyticsManager>();
    std::shared_ptr<ConversionSdk> sdk = std::make_shared<ConversionSdk>(*manager);

private:
    std::shared_ptr<Ovra::IFirebaseSdk> _previousSdk;
    std::shared_ptr<Ovra::IAnalyticsManager> _previousManager;
};

} // namespace TestSupport
