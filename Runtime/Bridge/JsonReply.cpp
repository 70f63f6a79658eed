// Typed reading of native bodies.
#include "Runtime/Bridge/JsonReply.h"

#include "Engine2D/BoundedJson.h"

#include <limits>
#include <stdexcept>

namespace Ovra::Internal {

// Turns native text into a JSON object once, then serves typed reads from it. Optional readers
// look a field up and fall back to a default only when it is absent; a field that is present must
// have the right type, so an explicit null throws. The integer and string readers hand present
// fields to their required versions, which keeps the type checks in one place. Failures inside a
// field go through one helper that throws with the key.
JsonReply JsonReply::Parse(std::string_view text) {
    if (text.empty()) {
        return JsonReply(nlohmann::json::object());
    }
    auto body = Engine2D::BoundedJson::Parse<nlohmann::json>(text, nullptr);
    if (!body || !body->is_object()) {
        throw std::invalid_argument("Malformed native message: not a JSON object");
    }
    return JsonReply(std::move(*body));
}

void JsonReply::Malformed(std::string_view key, std::string_view expected) {
    throw std::invalid_argument("Malformed native message: \"" + std::string(key) + "\" is not " +
                                std::string(expected));
}

const nlohmann::json* JsonReply::Find(std::string_view key, bool required) const {
    const auto found = _body.find(key);
    if (found == _body.end()) {
        if (required) {
            Malformed(key, "present");
        }
        return nullptr;
    }
    return &*found;
}

std::int32_t JsonReply::Int(std::string_view key) const {
    const auto* value = Find(key, false);
    return value == nullptr ? 0 : RequiredInt(key);
}

std::int32_t JsonReply::RequiredInt(std::string_view key) const {
    // Dereferencing is fine here because a required lookup throws instead of returning null.
    const auto& value = *Find(key, true);
    // Holds for signed and unsigned integers but not for floating-point values, so 1.0 is
    // rejected.
    if (!value.is_number_integer()) {
        Malformed(key, "an integer");
    }
    constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
    constexpr auto highest = std::numeric_limits<std::int32_t>::max();
    // The parser stores non-negative integers as unsigned, so each kind is compared in its own
    // 64-bit type. 2147483648 fails the first test and -2147483649 the second; read as signed,
    // 18446744073709551615 would turn into -1 and pass.
    const bool fits = value.is_number_unsigned()
                          ? value.get<std::uint64_t>() <= std::uint64_t{highest}
                          : value.get<std::int64_t>() >= lowest && value.get<std::int64_t>() <= highest;
    if (!fits) {
        Malformed(key, "a 32-bit integer");
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

double JsonReply::Double(std::string_view key) const {
    const auto* value = Find(key, false);
    if (value == nullptr) {
        return 0.0;
    }
    // Integers count as numbers too, so 3 reads as 3.0.
    if (!value->is_number()) {
        Malformed(key, "a number");
    }
    return value->get<double>();
}

bool JsonReply::Bool(std::string_view key) const {
    const auto* value = Find(key, false);
    if (value == nullptr) {
        return false;
    }
    if (!value->is_boolean()) {
        Malformed(key, "a bool");
    }
    return value->get<bool>();
}

std::string JsonReply::String(std::string_view key) const {
    const auto* value = Find(key, false);
    return value == nullptr ? std::string() : RequiredString(key);
}

std::string JsonReply::RequiredString(std::string_view key) const {
    const auto& value = *Find(key, true);
    if (!value.is_string()) {
        Malformed(key, "a string");
    }
    return value.get<std::string>();
}

std::vector<std::string> JsonReply::Strings(std::string_view key) const {
    const auto* value = Find(key, false);
    std::vector<std::string> strings;
    if (value == nullptr) {
        return strings;
    }
    if (!value->is_array()) {
        Malformed(key, "a list of strings");
    }
    for (const auto& item : *value) {
        // One item of another type rejects the whole list; no partial result is returned.
        if (!item.is_string()) {
            Malformed(key, "a list of strings");
        }
        strings.push_back(item.get<std::string>());
    }
    return strings;
}

} // namespace Ovra::Internal
