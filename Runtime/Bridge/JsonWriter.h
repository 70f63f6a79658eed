// Compact JSON objects for request bodies: fields in the order written, floats in shortest round-trip form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Ovra::Internal {

class JsonWriter {
public:
    JsonWriter& String(std::string_view key, std::string_view value);
    JsonWriter& Int(std::string_view key, std::int32_t value);
    // A value that is not finite has no JSON form and is written as null.
    JsonWriter& Float(std::string_view key, float value);
    JsonWriter& Bool(std::string_view key, bool value);
    std::string ToString() const { return _body + "}"; }

private:
    void Key(std::string_view key);
    std::string _body = "{";
};

} // namespace Ovra::Internal
