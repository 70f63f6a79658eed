// The four ad networks' SDKs on the desktop: they answer the bridge's ad catalogue through the desktop
// transport and share one screen for their full-screen ads.
#pragma once

#include "Native/Ads/AdScreen.h"
#include "Native/Ads/IAdTimeline.h"
#include "Native/Ads/SimulatedAdNetwork.h"
#include "Native/DesktopMessageBridge.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Native {

struct PlacedBanner {
    std::string network;
    std::string unit;
    BannerPlacement placement;
};

class DesktopAdNetworks {
public:
    // The network names: "AdMob", "FacebookAds", "IronSource", "UnityAds".
    static std::shared_ptr<DesktopAdNetworks> Install(std::shared_ptr<DesktopMessageBridge> transport,
                                                      std::shared_ptr<IAdTimeline> timeline,
                                                      SimulatedNetworkSettings settings = {});

    // Throws std::out_of_range for another name.
    SimulatedAdNetwork& Network(const std::string& name) const { return *_networks.at(name); }
    // Every network's settings at once.
    void SetSettings(const SimulatedNetworkSettings& settings);
    const std::shared_ptr<AdScreen>& Screen() const { return _screen; }
    // Every network's banners, by network name then unit.
    std::vector<PlacedBanner> Banners() const;
    // The device's connection test answered by the simulation, on its timeline.
    void AnswerConnectionTests(bool reachable);

private:
    void InstallPerAdNetwork(const std::string& name);
    void InstallIronSource();
    void InstallUnityAds();

    std::shared_ptr<AdScreen> _screen = std::make_shared<AdScreen>();
    std::map<std::string, std::shared_ptr<SimulatedAdNetwork>> _networks;
};

} // namespace Native
