// Parsing the ads configuration.
#include "Runtime/Ads/Config/AdsConfig.h"

#include "Engine2D/BoundedJson.h"
#include "Runtime/Ads/Config/AdConfigManager.h"
#include "Runtime/Ads/Config/ConfigNode.h"
#include "Runtime/Ads/Config/NetworkConfigManager.h"

#include <stdexcept>

namespace Ovra {

// Turns configuration text into JSON, then into a network manager and an ad manager that share the
// same networks. Malformed text and malformed entries both surface as exceptions, which Problem
// turns into a message.
AdsConfig AdsConfig::Parse(std::string_view text) {
    // Bounded, and without the library's exceptions: a number out of range (7e522) is "not JSON" too.
    std::string problem;
    const auto node = Engine2D::BoundedJson::Parse<nlohmann::json>(text, &problem);
    if (!node) {
        throw std::invalid_argument("Ads configuration: " + problem);
    }
    return Parse(*node);
}

std::optional<std::string> AdsConfig::Problem(std::string_view text) {
    try {
        // The full parse runs and its result is dropped; exceptions other than the two caught
        // below still propagate.
        Parse(text);
    } catch (const std::invalid_argument& error) {
        return std::string(error.what());
    } catch (const std::out_of_range& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

AdsConfig AdsConfig::Parse(const nlohmann::json& node) {
    const Internal::ConfigNode root(node, "the document");
    // An absent array arrives as a null pointer, not as an error.
    auto networks = NetworkConfigManager::Parse(root.Array("networks"));
    // Copies the pointer, as the next statement moves it away.
    auto ads = AdConfigManager::Parse(networks, root.Array("ads"));
    return AdsConfig(std::move(networks), std::move(ads));
}

} // namespace Ovra
