// Typed reads from one object of the ads configuration: exact keys, 32-bit integers, clear failures.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Ovra::Internal {

// A missing required key throws std::out_of_range; a value of the wrong type std::invalid_argument. Both
// name the key.
class ConfigNode {
public:
    // Throws std::invalid_argument when `value` is not an object; `what` names it in the message.
    ConfigNode(const nlohmann::json& value, std::string_view what);

    const nlohmann::json& Required(std::string_view key) const;
    const nlohmann::json* Optional(std::string_view key) const;
    std::string RequiredString(std::string_view key) const;
    std::string String(std::string_view key, std::string fallback) const;
    // Only a number without fraction or exponent that fits in 32 bits is an integer.
    std::int32_t Int(std::string_view key, std::int32_t fallback) const;
    // Any number, as seconds; a negative one is refused.
    std::optional<float> Seconds(std::string_view key) const;
    // An array, or none when the key is absent.
    const nlohmann::json* Array(std::string_view key) const;

    [[noreturn]] static void WrongType(std::string_view key, std::string_view expected);
    // A JSON number as a float; throws std::invalid_argument naming `key` for anything else.
    static float ToFloat(const nlohmann::json& value, std::string_view key);

private:
    const nlohmann::json* _value;
};

} // namespace Ovra::Internal
