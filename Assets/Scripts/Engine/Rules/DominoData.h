// The stored form of a tile (the debug records' element) and the "Items" record that lists them.
#pragma once

#include "Engine/Rules/Tile.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Dominoes::Rules {

struct DominoData {
    std::int32_t leftValue = NoValue;
    std::int32_t rightValue = NoValue;
    std::int32_t upperValue = NoValue;
    std::int32_t lowerValue = NoValue;

    static DominoData FromTile(const Tile& tile);

    friend bool operator==(const DominoData&, const DominoData&) = default;
};

// {"Items":[{"leftValue":..,"rightValue":..,"upperValue":..,"lowerValue":..}, ...]}, members in that order.
std::string ItemsToJson(std::span<const DominoData> items);

// The entries of an "Items" record, or nothing when the text is not such a record (the reason in `error`).
std::optional<std::vector<DominoData>> ItemsFromJson(std::string_view json, std::string* error = nullptr);

} // namespace Dominoes::Rules
