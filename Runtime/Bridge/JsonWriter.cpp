// Compact JSON request bodies.
#include "Runtime/Bridge/JsonWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace Ovra::Internal {

namespace {

// Builds a JSON object by appending fields to one string, with the closing brace added only when
// the text is read out. Keys and string values get their quotes and escapes from the JSON library,
// which throws on invalid UTF-8. Keys are not checked for duplicates.
std::string Quoted(std::string_view text) {
    return nlohmann::json(std::string(text)).dump();
}

} // namespace

void JsonWriter::Key(std::string_view key) {
    // The body starts as a lone brace, so a size of 1 means no field yet and no comma.
    if (_body.size() > 1) {
        _body += ',';
    }
    _body += Quoted(key);
    _body += ':';
}

JsonWriter& JsonWriter::String(std::string_view key, std::string_view value) {
    Key(key);
    _body += Quoted(value);
    return *this;
}

JsonWriter& JsonWriter::Int(std::string_view key, std::int32_t value) {
    Key(key);
    _body += std::to_string(value);
    return *this;
}

JsonWriter& JsonWriter::Float(std::string_view key, float value) {
    Key(key);
    if (!std::isfinite(value)) {
        _body += "null";
        return *this;
    }
    std::array<char, 32> digits{};
    // Formatting as a float gives 0.1 for 0.1f, where widening to double first would give
    // 0.10000000149011612.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    _body.append(digits.data(), end);
    return *this;
}

JsonWriter& JsonWriter::Bool(std::string_view key, bool value) {
    Key(key);
    _body += value ? "true" : "false";
    return *this;
}

} // namespace Ovra::Internal
