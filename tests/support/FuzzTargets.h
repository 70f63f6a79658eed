// One body per fuzz target, shared by the libFuzzer build and the seeded gtest twins: each feeds one input
// to a parser and returns what it found wrong, or nothing when the parser kept its contract.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace TestSupport::Fuzz {

using Input = std::span<const std::uint8_t>;
using Finding = std::optional<std::string>;

inline std::string_view Text(Input input) {
    return {reinterpret_cast<const char*>(input.data()), input.size()};
}

// The ads configuration parser fails only with its own two exception types, never the JSON library's.
Finding AdsConfig(Input input);
// A translation table loads or is refused; every text it keeps fills in without a huge allocation.
Finding TranslationTable(Input input);
// A WAV file decodes to whole frames no longer than its bytes allow, or is refused with the decoder's error.
Finding Wav(Input input);
// A stored tile record reads and writes back the same, or is refused with a reason.
Finding TileRecords(Input input);

// A native message body is refused only as malformed, and every typed read of it gives the value it holds.
Finding BridgePayload(Input input);
// The stored remote-configuration fetch record: both converters refuse it only as malformed, and what one
// reads writes back to a text that both read the same.
Finding RemoteConfigRecord(Input input);
// A saved game as the store holds it continues at a table of two to four seats, for a stake or none, to a
// positive score, and a hand of winning points never takes a total or the hand counter backwards.
Finding SavedTable(Input input);
// The stored conversion counters load, read the same once loaded, and never count backwards.
Finding ConversionRecord(Input input);

// A build settings file over the built-in one: the settings load, either all from it or all built in.
Finding BuildSettingsFile(Input input);
// The desktop store's products file is refused as a whole or keeps only listings it can sell.
Finding StoreProducts(Input input);
// The desktop store's file of open purchases loads whole entries only, or is moved aside, never thrown.
Finding StorePurchases(Input input);
// The command line (arguments split at NUL): parsed or refused with a short message, never thrown, and
// every value it keeps is within the range its option accepts.
Finding CommandLineArguments(Input input);

} // namespace TestSupport::Fuzz
