// The outcome of one load as an ad reports it to its observers.
#pragma once

#include <cstdint>
#include <string>

namespace Ovra {

struct AdLoadResult {
    // The network id of the ads configuration, such as "ad_mob".
    std::string Network;
    bool Result = false;
    // 0 and empty when loaded.
    std::int32_t ErrorCode = 0;
    std::string ErrorMessage;
};

} // namespace Ovra
