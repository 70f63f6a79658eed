// The networks of the ads configuration in document order: started one after another.
#pragma once

#include "Runtime/Ads/Config/INetworkConfig.h"
#include "Runtime/Ads/Config/INetworkConfigManager.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace Ovra {

class NetworkConfigManager final : public INetworkConfigManager {
public:
    // `networks` is the document's "networks" array, or null when absent.
    static std::shared_ptr<NetworkConfigManager> Parse(const nlohmann::json* networks);

    // Each network is awaited before the next one starts.
    Task<void> Initialize() override;
    // The first listed network config of that network answers.
    std::shared_ptr<IAd> CreateAd(AdNetwork network, AdFormat format, const std::string& id) override;

private:
    static std::shared_ptr<INetworkConfig> ParseNetwork(const nlohmann::json& node);

    std::vector<std::shared_ptr<INetworkConfig>> _networks;
};

} // namespace Ovra
