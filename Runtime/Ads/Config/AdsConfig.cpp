// Parsing the ads configuration.
#include "Runtime/Ads/Config/AdsConfig.h"

#include "Runtime/Ads/Config/AdConfigManager.h"
#include "Runtime/Ads/Config/ConfigNode.h"
#include "Runtime/Ads/Config/NetworkConfigManager.h"

#include <stdexcept>

namespace Ovra {

AdsConfig AdsConfig::Parse(std::string_view text) {
    nlohmann::json node;
    try {
        node = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::invalid_argument(std::string("Ads configuration: not JSON: ") + e.what());
    }
    return Parse(node);
}

AdsConfig AdsConfig::Parse(const nlohmann::json& node) {
    const Internal::ConfigNode root(node, "the document");
    auto networks = NetworkConfigManager::Parse(root.Array("networks"));
    auto ads = AdConfigManager::Parse(networks, root.Array("ads"));
    return AdsConfig(std::move(networks), std::move(ads));
}

} // namespace Ovra
