// The JSON form of the debug records of the stock and of the line: {"Items":[{tile values}, ...]}.
#pragma once

#include "Engine/Rules/DominoData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One tile as the records hold it: -1 marks the pair its orientation does not use.
using DebugTile = Dominoes::Rules::DominoData;

class DebugTileRecord {
public:
    static std::string ToJson(std::span<const DebugTile> items);
    // Null for the text "null" (no record yet) and, with a log line, for any text that is not a record
    // of tile values -1..6, so a hand-edited or truncated value never reaches the stock.
    static std::optional<std::vector<DebugTile>> FromJson(std::string_view text);
};
