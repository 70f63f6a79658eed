// One body per fuzz target, shared by the libFuzzer build and the seeded gtest twins: each feeds one input
// to a parser and returns what it found wrong, or nothing when the parser kept its contract.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace TestSupport::Fuzz {

using Input = std::span<const std::uint8_t>;
using Finding = std::optional<std::string>;

// The ads configuration parser fails only with its two stated exceptions.
Finding AdsConfig(Input input);
// A translation table loads or is refused; every text it keeps fills in without a huge allocation.
Finding TranslationTable(Input input);
// A WAV file decodes to whole frames no longer than its bytes allow, or is refused with the stated error.
Finding Wav(Input input);
// A stored tile record reads and writes back the same, or is refused with a reason.
Finding TileRecords(Input input);

} // namespace TestSupport::Fuzz
