// The ads configuration document: which networks to start and how each ad format is built.
#pragma once

#include "Runtime/Ads/Config/IAdConfigManager.h"
#include "Runtime/Ads/Config/INetworkConfigManager.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Ovra {

class AdsConfig {
public:
    // Text that is not JSON, a root or entry that is not an object, or a value of the wrong type throws
    // std::invalid_argument; a missing required key std::out_of_range. Each message names the problem.
    static AdsConfig Parse(std::string_view text);
    static AdsConfig Parse(const nlohmann::json& node);
    // Why `text` is not a configuration Parse accepts, or nothing when it is.
    static std::optional<std::string> Problem(std::string_view text);

    // Starts the networks in document order, each awaited before the next.
    Task<void> Initialize() { return _networkManager->Initialize(); }
    // Valid once initialised: the networks' adapters exist only then. A plain null ad for a format the
    // document does not configure.
    std::shared_ptr<IAd> CreateAd(AdFormat format) { return _adManager->CreateAd(format); }

private:
    AdsConfig(std::shared_ptr<INetworkConfigManager> networkManager,
              std::shared_ptr<IAdConfigManager> adManager)
        : _networkManager(std::move(networkManager)), _adManager(std::move(adManager)) {}

    std::shared_ptr<INetworkConfigManager> _networkManager;
    std::shared_ptr<IAdConfigManager> _adManager;
};

} // namespace Ovra
