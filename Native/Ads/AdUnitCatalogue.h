// The messages of the networks whose ads are addressed by prefix and ad id: create, size, destroy, and
// each ad's load, show and banner placement.
#pragma once

#include "Native/Ads/SimulatedAdNetwork.h"

#include <memory>
#include <string>

namespace Native {

class AdUnitCatalogue {
public:
    // `bridgeName` opens the network-wide tags ("AdMobBridge").
    static void InstallCreation(const std::shared_ptr<SimulatedAdNetwork>& network,
                                const std::string& bridgeName);
    // The ad's own tags, prefix + separator + ad id.
    static void InstallFullScreenAd(const std::shared_ptr<SimulatedAdNetwork>& network,
                                    const std::string& prefix, const std::string& adId,
                                    const std::string& kind, bool rewarded);
    static void InstallBannerAd(const std::shared_ptr<SimulatedAdNetwork>& network, const std::string& prefix,
                                const std::string& adId);
    // A banner size code's pixels on this network.
    static std::pair<int, int> BannerSize(const std::string& network, int code);

private:
    static void InstallLoad(const std::shared_ptr<SimulatedAdNetwork>& network, const std::string& prefix,
                            const std::string& adId);
};

} // namespace Native
