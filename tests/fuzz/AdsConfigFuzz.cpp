// libFuzzer target for the ads configuration parser: any input is parsed or refused as a bad argument or a
// missing key; anything else (a crash, a hang, another exception) is a finding.
#include "Runtime/Ads/Config/AdsConfig.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        Ovra::AdsConfig::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
    return 0;
}
