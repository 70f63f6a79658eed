// Reading and writing the "Items" record; anything malformed is refused rather than half-read.
#include "Engine/Rules/DominoData.h"

#include "Engine2D/BoundedJson.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>

namespace Dominoes::Rules {

namespace {

// Converts tiles to and from a JSON object whose "Items" array holds four integers per tile.
// Writer and reader share the key names below, so a change to one of them changes both and makes
// records saved earlier unreadable. Reading is all or nothing: the first fault ends it with a
// reason and no list. Only the shape of the record is judged here, not whether the values make up
// a proper set.
constexpr const char* itemsKey = "Items";
constexpr std::array<const char*, 4> memberNames{"leftValue", "rightValue", "upperValue", "lowerValue"};

// Leaves `out` untouched on failure. Fractions, strings and booleans are refused, even a number
// written as 3.0.
bool ReadMember(const nlohmann::json& item, const char* name, std::int32_t& out) {
    const auto found = item.find(name);
    if (found == item.end() || !found->is_number_integer()) {
        return false;
    }
    // Read wide and checked before narrowing, so that 4294967297 is refused instead of turning
    // into 1.
    const auto value = found->get<std::int64_t>();
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    out = static_cast<std::int32_t>(value);
    return true;
}

// Lets each failing check return in one statement; a caller that wants no reason may pass null.
std::optional<std::vector<DominoData>> Refuse(std::string* error, std::string reason) {
    if (error != nullptr) {
        *error = std::move(reason);
    }
    return std::nullopt;
}

} // namespace

DominoData DominoData::FromTile(const Tile& tile) {
    return {tile.leftValue, tile.rightValue, tile.upperValue, tile.lowerValue};
}

std::string ItemsToJson(std::span<const DominoData> items) {
    // Made an array explicitly: with no items, a default value would be written as null, which
    // ItemsFromJson refuses.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& item : items) {
        nlohmann::ordered_json entry;
        entry[memberNames[0]] = item.leftValue;
        entry[memberNames[1]] = item.rightValue;
        entry[memberNames[2]] = item.upperValue;
        entry[memberNames[3]] = item.lowerValue;
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json record;
    record[itemsKey] = std::move(list);
    return record.dump();
}

std::optional<std::vector<DominoData>> ItemsFromJson(std::string_view json, std::string* error) {
    std::string problem;
    const auto document = Engine2D::BoundedJson::Parse<nlohmann::json>(json, &problem);
    if (!document) {
        return Refuse(error, problem);
    }
    if (!document->is_object()) {
        return Refuse(error, "not a JSON object");
    }
    const auto items = document->find(itemsKey);
    if (items == document->end() || !items->is_array()) {
        return Refuse(error, "no \"Items\" array");
    }
    std::vector<DominoData> result;
    result.reserve(items->size());
    for (const auto& item : *items) {
        DominoData data;
        const bool complete = item.is_object() && ReadMember(item, memberNames[0], data.leftValue) &&
                              ReadMember(item, memberNames[1], data.rightValue) &&
                              ReadMember(item, memberNames[2], data.upperValue) &&
                              ReadMember(item, memberNames[3], data.lowerValue);
        if (!complete) {
            // Each earlier entry has been added, so the size is the index of the bad one, counted
            // from 0: a faulty third entry is reported as entry 2.
            return Refuse(error, "entry " + std::to_string(result.size()) + " is not a tile record");
        }
        result.push_back(data);
    }
    return result;
}

} // namespace Dominoes::Rules
