// Writing and checked reading of the "Items" tile records.
#include "Engine/Controller/DebugTileRecord.h"

#include "Engine2D/Log.h"

#include <array>
#include <nlohmann/json.hpp>

namespace {

constexpr std::int32_t kNoValue = -1;
constexpr std::int32_t kMaxPips = 6;
// Member order is part of the record's look, so it is written and read in this order.
constexpr std::array<const char*, 4> kMembers{"leftValue", "rightValue", "upperValue", "lowerValue"};

std::optional<std::int32_t> ReadValue(const nlohmann::json& tile, const char* member) {
    const auto found = tile.find(member);
    if (found == tile.end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    const auto value = found->get<std::int64_t>();
    if (value < kNoValue || value > kMaxPips) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

std::optional<DebugTile> ReadTile(const nlohmann::json& tile) {
    if (!tile.is_object()) {
        return std::nullopt;
    }
    std::array<std::int32_t, 4> values{};
    for (std::size_t i = 0; i < kMembers.size(); ++i) {
        const auto value = ReadValue(tile, kMembers[i]);
        if (!value) {
            return std::nullopt;
        }
        values[i] = *value;
    }
    return DebugTile{values[0], values[1], values[2], values[3]};
}

std::optional<std::vector<DebugTile>> Refuse(std::string_view why) {
    Engine2D::Log::Warning("Debug tile record refused: " + std::string(why));
    return std::nullopt;
}

} // namespace

std::string DebugTileRecord::ToJson(std::span<const DebugTile> items) {
    auto list = nlohmann::ordered_json::array();
    for (const DebugTile& tile : items) {
        list.push_back({{kMembers[0], tile.leftValue},
                        {kMembers[1], tile.rightValue},
                        {kMembers[2], tile.upperValue},
                        {kMembers[3], tile.lowerValue}});
    }
    return nlohmann::ordered_json{{"Items", std::move(list)}}.dump();
}

std::optional<std::vector<DebugTile>> DebugTileRecord::FromJson(std::string_view text) {
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        return Refuse("not JSON");
    }
    if (document.is_null()) {
        return std::nullopt;
    }
    const auto items = document.is_object() ? document.find("Items") : document.end();
    if (items == document.end() || !items->is_array()) {
        return Refuse("no \"Items\" list");
    }
    std::vector<DebugTile> tiles;
    tiles.reserve(items->size());
    for (const auto& item : *items) {
        const auto tile = ReadTile(item);
        if (!tile) {
            return Refuse("entry " + std::to_string(tiles.size()) + " is not a tile of values -1..6");
        }
        tiles.push_back(*tile);
    }
    return tiles;
}
