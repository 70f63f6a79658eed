// The ads manager's world for tests: the real bridge, the desktop ad networks on the virtual clock, every
// adapter registered and a connection test that always answers.
#pragma once

#include "Native/Ads/DesktopAdNetworks.h"
#include "Native/Ads/TimerQueueTimeline.h"
#include "Runtime/Ads/Adapters/AdColony.h"
#include "Runtime/Ads/Adapters/AdMob.h"
#include "Runtime/Ads/Adapters/FacebookAds.h"
#include "Runtime/Ads/Adapters/IronSource.h"
#include "Runtime/Ads/Adapters/UnityAds.h"
#include "Runtime/Bridge/MediationManager.h"
#include "Runtime/Bridge/MessageBridge.h"
#include "Runtime/Core/PluginManager.h"
#include "Runtime/Services/IAnalyticsManager.h"
#include "support/OvraTestHost.h"

#include <string>
#include <vector>

namespace OvraTest {

// Keeps every event it is given as "name key=value ...".
class RecordingAnalytics final : public Ovra::IAnalyticsManager {
public:
    Ovra::Task<bool> Initialize() override { return Ovra::Task<bool>::FromResult(true); }
    void Destroy() override {}
    void LogEvent(std::shared_ptr<const Ovra::IAnalyticsEvent> analyticsEvent) override {
        std::string line = analyticsEvent->EventName();
        for (const auto& [key, value] : analyticsEvent->Parameters()) {
            line += " " + key + "=" + std::get<std::string>(value);
        }
        events.push_back(line);
    }
    std::vector<std::string> events;
};

// Networks that answer fast and predictably: every show watched to the end, no taps.
inline Native::SimulatedNetworkSettings Predictable(float fillRate, double loadLatency, double showSeconds) {
    Native::SimulatedNetworkSettings settings;
    settings.fillRate = fillRate;
    settings.loadLatency = loadLatency;
    settings.initializeLatency = loadLatency;
    settings.showSeconds = showSeconds;
    settings.watchedRate = 1.0F;
    settings.closedEarlyRate = 0.0F;
    settings.clickRate = 0.0F;
    return settings;
}

class AdNetworksHost {
public:
    explicit AdNetworksHost(Native::SimulatedNetworkSettings settings = {},
                            Native::DesktopOptions options = {})
        : host(Native::NativeSideKind::Desktop, std::move(options)) {
        Ovra::AdMob::RegisterFactories();
        Ovra::FacebookAds::RegisterFactories();
        Ovra::IronSource::RegisterFactories();
        Ovra::UnityAds::RegisterFactories();
        Ovra::AdColony::RegisterFactories();
        auto bridge = std::dynamic_pointer_cast<Ovra::Internal::MessageBridge>(Ovra::PluginManager::Bridge());
        auto deliver = [bridge](const std::string& tag, const std::string& message) {
            bridge->CallCpp(tag, message);
        };
        networks = Native::DesktopAdNetworks::Install(
            host.native.Desktop(), std::make_shared<Native::TimerQueueTimeline>(host.timers, deliver),
            settings);
        networks->AnswerConnectionTests(true);
    }
    ~AdNetworksHost() {
        // The displayer is shared by the whole process; leave it idle for the next test.
        Ovra::Internal::MediationManager::Instance().AdDisplayer().Resolve(Ovra::AdResult::Failed);
    }
    // Virtual time in frames of `step` until `done` or `limitSeconds`.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds, double step = 0.01) {
        for (double t = 0.0; t <= limitSeconds; t += step) {
            if (done()) {
                return true;
            }
            host.Frame(step);
        }
        return done();
    }

    OvraTestHost host;
    std::shared_ptr<Native::DesktopAdNetworks> networks;
};

} // namespace OvraTest
