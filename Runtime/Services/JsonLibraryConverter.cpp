// Plain records through nlohmann-json.
#include "Runtime/Services/JsonLibraryConverter.h"

#include "Engine2D/BoundedJson.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Ovra {

namespace {

// Converts between plain records and JSON through an ordered nlohmann document, so fields keep
// their order. Deserialize insists on a top-level object, drops null members and hands the others
// to ToPlainValue, which throws std::invalid_argument for arrays and objects. Serialize fills a
// document by key and dumps it without line breaks; a key repeated in the record keeps its first
// position and its last value.
PlainValue ToPlainValue(const std::string& key, const nlohmann::ordered_json& value) {
    switch (value.type()) {
    case nlohmann::json::value_t::boolean:
        return value.get<bool>();
    case nlohmann::json::value_t::number_integer:
        return value.get<std::int64_t>();
    case nlohmann::json::value_t::number_unsigned:
        // The parser types non-negative integers as unsigned, so even 5 arrives here. Values up to
        // 9223372036854775807 stay exact; larger ones become doubles, as in the hand-written
        // reader.
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX)) {
            return value.get<double>();
        }
        return value.get<std::int64_t>();
    case nlohmann::json::value_t::number_float:
        return value.get<double>();
    case nlohmann::json::value_t::string:
        return value.get<std::string>();
    default:
        throw std::invalid_argument("The field \"" + key + "\" is not a plain value");
    }
}

} // namespace

bool JsonLibraryConverter::Initialize() {
    // The library is part of this build; a build without it would report false here.
    return true;
}

PlainRecord JsonLibraryConverter::Deserialize(std::string_view text) const {
    std::string problem;
    const auto document = Engine2D::BoundedJson::Parse<nlohmann::ordered_json>(text, &problem);
    // Text that parses but is an array or a bare scalar is refused too, in which case there is no
    // parser message to add.
    if (!document || !document->is_object()) {
        throw std::invalid_argument("The stored text is not a JSON object" +
                                    (document ? "" : ": " + problem));
    }
    PlainRecord record;
    for (const auto& [key, value] : document->items()) {
        if (!value.is_null()) {
            record.emplace_back(key, ToPlainValue(key, value));
        }
    }
    return record;
}

std::string JsonLibraryConverter::Serialize(const PlainRecord& record) const {
    auto document = nlohmann::ordered_json::object();
    for (const auto& [key, value] : record) {
        std::visit([&](const auto& scalar) { document[key] = scalar; }, value);
    }
    // As the engine's converter does, bytes that are not UTF-8 are written as U+FFFD rather than failing.
    return document.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Ovra
