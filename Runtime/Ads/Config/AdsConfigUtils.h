// The network and format ids of the ads configuration.
#pragma once

#include "Runtime/Ads/Objects/AdFormat.h"
#include "Runtime/Ads/Objects/AdNetwork.h"

#include <nlohmann/json.hpp>
#include <string_view>

namespace Ovra {

class AdsConfigUtils {
public:
    // Ids outside the table, and null, select the null network or format; a value that is neither a string
    // nor null throws std::invalid_argument.
    static AdNetwork ParseNetwork(const nlohmann::json& value);
    static AdFormat ParseFormat(const nlohmann::json& value);
    // The id a network is written by; "null" for the null network.
    static std::string_view NetworkId(AdNetwork network);
};

} // namespace Ovra
