// The ad entries of the ads configuration in document order; the first entry of a format wins.
#pragma once

#include "Runtime/Ads/Config/IAdConfig.h"
#include "Runtime/Ads/Config/IAdConfigManager.h"
#include "Runtime/Ads/Config/INetworkConfigManager.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace Ovra {

class AdConfigManager final : public IAdConfigManager {
public:
    // `ads` is the document's "ads" array, or null when absent.
    static std::shared_ptr<AdConfigManager> Parse(std::shared_ptr<INetworkConfigManager> manager,
                                                  const nlohmann::json* ads);

    std::shared_ptr<IAd> CreateAd(AdFormat format) override;

private:
    explicit AdConfigManager(std::shared_ptr<INetworkConfigManager> manager) : _manager(std::move(manager)) {}
    static std::shared_ptr<IAdConfig> ParseAd(const nlohmann::json& node);

    std::shared_ptr<INetworkConfigManager> _manager;
    std::vector<std::shared_ptr<IAdConfig>> _ads;
};

} // namespace Ovra
