// Writing and checked reading of the "Items" tile records.
#include "Engine/Controller/DebugTileRecord.h"

#include "Engine2D/Log.h"

#include <algorithm>

namespace {

constexpr std::int32_t kNoValue = -1;
constexpr std::int32_t kMaxPips = 6;
constexpr std::string_view kNoRecord = "null";

bool IsPipValue(std::int32_t value) {
    return value >= kNoValue && value <= kMaxPips;
}

// All four values are checked whichever way the tile lies; the pair it does not use passes because
// -1 is inside the range.
bool HoldsPipValues(const DebugTile& tile) {
    return IsPipValue(tile.leftValue) && IsPipValue(tile.rightValue) && IsPipValue(tile.upperValue) &&
           IsPipValue(tile.lowerValue);
}

std::optional<std::vector<DebugTile>> Refuse(std::string_view why) {
    Engine2D::Log::Warning("Debug tile record refused: " + std::string(why));
    return std::nullopt;
}

} // namespace

std::string DebugTileRecord::ToJson(std::span<const DebugTile> items) {
    return Dominoes::Rules::ItemsToJson(items);
}

std::optional<std::vector<DebugTile>> DebugTileRecord::FromJson(std::string_view text) {
    // Tested before parsing, so an absent record returns without the warning that Refuse logs. The
    // match is exact: "null" with a space around it goes on to the parser.
    if (text == kNoRecord) {
        return std::nullopt;
    }
    std::string error;
    auto tiles = Dominoes::Rules::ItemsFromJson(text, &error);
    if (!tiles) {
        return Refuse(error);
    }
    // An empty list has no failing tile, so it is returned as an empty record, not as null.
    const auto bad = std::find_if_not(tiles->begin(), tiles->end(), HoldsPipValues);
    if (bad != tiles->end()) {
        // The index counts from zero: a 7 in the third tile is reported as entry 2.
        return Refuse("entry " + std::to_string(bad - tiles->begin()) + " holds a value outside -1..6");
    }
    return tiles;
}
