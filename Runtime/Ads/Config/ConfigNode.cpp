// Typed reads of the ads configuration.
#include "Runtime/Ads/Config/ConfigNode.h"

#include <limits>
#include <stdexcept>

namespace Ovra::Internal {

// Wraps one JSON object and converts its values on request, checking type and range before each
// conversion. Optional does the lookup that the other readers build on, and failures throw with
// the key in the message. Only a pointer to the object is kept, so the document must outlive the
// node.
ConfigNode::ConfigNode(const nlohmann::json& value, std::string_view what) : _value(&value) {
    if (!value.is_object()) {
        throw std::invalid_argument("Ads configuration: " + std::string(what) + " is not an object");
    }
}

const nlohmann::json* ConfigNode::Optional(std::string_view key) const {
    const auto found = _value->find(key);
    // A key that is present with a JSON null still yields a pointer, so the typed readers reject
    // it instead of using their fallback.
    return found == _value->end() ? nullptr : &*found;
}

const nlohmann::json& ConfigNode::Required(std::string_view key) const {
    if (const auto* value = Optional(key)) {
        return *value;
    }
    throw std::out_of_range("Ads configuration: missing key \"" + std::string(key) + "\"");
}

std::string ConfigNode::RequiredString(std::string_view key) const {
    const auto& value = Required(key);
    if (!value.is_string()) {
        WrongType(key, "a string");
    }
    return value.get<std::string>();
}

std::string ConfigNode::String(std::string_view key, std::string fallback) const {
    const auto* value = Optional(key);
    if (!value) {
        return fallback;
    }
    if (!value->is_string()) {
        WrongType(key, "a string");
    }
    return value->get<std::string>();
}

std::int32_t ConfigNode::Int(std::string_view key, std::int32_t fallback) const {
    const auto* value = Optional(key);
    if (!value) {
        return fallback;
    }
    constexpr auto low = std::numeric_limits<std::int32_t>::min();
    constexpr auto high = std::numeric_limits<std::int32_t>::max();
    // The library's parser stores non-negative integers as unsigned and negative ones as signed,
    // and is_number_integer holds for both, so the two cases are split here.
    if (value->is_number_integer() && !value->is_number_unsigned()) {
        const auto number = value->get<std::int64_t>();
        if (number >= low && number <= high) {
            return static_cast<std::int32_t>(number);
        }
    } else if (value->is_number_unsigned() &&
               value->get<std::uint64_t>() <= static_cast<std::uint64_t>(high)) {
        // 2147483647 passes, while 2147483648 falls through to the error, as do 5.0 and "5".
        return static_cast<std::int32_t>(value->get<std::uint64_t>());
    }
    WrongType(key, "a 32-bit integer");
}

std::optional<float> ConfigNode::Seconds(std::string_view key) const {
    const auto* value = Optional(key);
    if (!value) {
        return std::nullopt;
    }
    const float seconds = ToFloat(*value, key);
    // Zero is accepted; only values below it are refused.
    if (seconds < 0.0f) {
        throw std::invalid_argument("Ads configuration: \"" + std::string(key) + "\" is negative");
    }
    return seconds;
}

const nlohmann::json* ConfigNode::Array(std::string_view key) const {
    const auto* value = Optional(key);
    if (value && !value->is_array()) {
        WrongType(key, "an array");
    }
    // Null here means the key is absent; an empty array gives a valid pointer.
    return value;
}

float ConfigNode::ToFloat(const nlohmann::json& value, std::string_view key) {
    if (!value.is_number()) {
        WrongType(key, "a number");
    }
    // Clamped, since a double beyond the float range has no float value.
    const double number = value.get<double>();
    // Casting a double outside the float range is undefined, so 1e300 becomes the largest float,
    // about 3.4e38, before the cast.
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(number > largest ? largest : (number < -largest ? -largest : number));
}

// Callers rely on this not returning: they read the value right after the check, and Int has no
// return after its call.
void ConfigNode::WrongType(std::string_view key, std::string_view expected) {
    throw std::invalid_argument("Ads configuration: \"" + std::string(key) + "\" is not " +
                                std::string(expected));
}

} // namespace Ovra::Internal
