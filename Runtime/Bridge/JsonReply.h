// Reads a native reply or event body field by field: missing fields read as 0, false or empty.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Ovra::Internal {

// Every read throws std::invalid_argument naming the field when the body is malformed: not JSON, not an
// object, a field of the wrong type, or a missing field that the reader requires.
class JsonReply {
public:
    // An empty body (a host without a native side answers so) reads as an object with no fields.
    static JsonReply Parse(std::string_view text);

    std::int32_t Int(std::string_view key) const;
    double Double(std::string_view key) const;
    bool Bool(std::string_view key) const;
    std::string String(std::string_view key) const;
    std::vector<std::string> Strings(std::string_view key) const;

    std::int32_t RequiredInt(std::string_view key) const;
    std::string RequiredString(std::string_view key) const;

private:
    explicit JsonReply(nlohmann::json body) : _body(std::move(body)) {}
    const nlohmann::json* Find(std::string_view key, bool required) const;
    [[noreturn]] static void Malformed(std::string_view key, std::string_view expected);

    nlohmann::json _body;
};

} // namespace Ovra::Internal
