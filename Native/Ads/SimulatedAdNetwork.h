// One simulated ad network's SDK: ad units that load with a fill rate and latency, and shows that end one
// way or another, each with exactly one event, sent from the native thread.
#pragma once

#include "Engine2D/Random.h"
#include "Native/Ads/AdScreen.h"
#include "Native/Ads/IAdTimeline.h"
#include "Native/Ads/SimulatedNetworkSettings.h"
#include "Native/DesktopMessageBridge.h"

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace Native {

// How one show's events are told to the package.
struct ShowEvents {
    std::function<void()> failed;
    std::function<void()> clicked;
    std::function<void(bool rewarded)> closed;
};

struct BannerPlacement {
    bool visible = false;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
};

class SimulatedAdNetwork final : public std::enable_shared_from_this<SimulatedAdNetwork> {
public:
    static std::shared_ptr<SimulatedAdNetwork> Create(std::string name,
                                                      std::shared_ptr<DesktopMessageBridge> transport,
                                                      std::shared_ptr<IAdTimeline> timeline,
                                                      std::shared_ptr<AdScreen> screen,
                                                      SimulatedNetworkSettings settings);

    const std::string& Name() const { return _name; }
    SimulatedNetworkSettings Settings() const;
    void SetSettings(SimulatedNetworkSettings settings);

    // Answers the tag synchronously with `answer`; the answer never outlives this network.
    void Answer(const std::string& tag, std::function<std::string(const std::string&)> answer);
    // An asynchronous request ({"callback_tag", "message"}): `answer` computes the reply `delaySeconds`
    // later.
    void ReplyLater(const std::string& body, double delaySeconds,
                    std::function<std::string(const std::string&)> answer);
    // The SDK's start: "true" after the latency when it succeeds.
    std::string StartReply(const std::string& body);

    bool IsReady(const std::string& unit) const;
    // One load request: after the latency the unit fills or not and `report` sends the one event.
    void Load(const std::string& unit, std::function<void(bool filled)> report);
    // One show request: a unit that is not ready fails at once; otherwise the outcome is drawn and the ad is
    // on the screen until it closes. Exactly one of `failed` and `closed` is sent.
    void Show(const std::string& unit, const std::string& kind, bool rewarded, ShowEvents events);
    void Send(const std::string& tag, const std::string& message);

    void PlaceBanner(const std::string& unit, const std::function<void(BannerPlacement&)>& change);
    std::map<std::string, BannerPlacement> Banners() const;

private:
    SimulatedAdNetwork(std::string name, std::shared_ptr<DesktopMessageBridge> transport,
                       std::shared_ptr<IAdTimeline> timeline, std::shared_ptr<AdScreen> screen,
                       SimulatedNetworkSettings settings);
    void Later(double delaySeconds, std::function<void(SimulatedAdNetwork&)> job);
    void FinishShow(const ShowEvents& events, bool watched, bool clicked);

    std::string _name;
    std::shared_ptr<DesktopMessageBridge> _transport;
    std::shared_ptr<IAdTimeline> _timeline;
    std::shared_ptr<AdScreen> _screen;
    mutable std::mutex _lock;
    SimulatedNetworkSettings _settings;
    Engine2D::Random _random;
    std::set<std::string> _ready;
    std::map<std::string, BannerPlacement> _banners;
};

} // namespace Native
