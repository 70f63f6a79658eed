// Where every tile of the set is during a match on the scene: in the stock, a hand, the draw board or the
// line. A tile found twice or not at all is a fault a player would see.
#pragma once

#include "Engine/Controller/GameController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine/Controller/TileController.h"
#include "Players/PlayerController.h"

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace TestSupport {

// Empty when each of the 28 tiles is in exactly one place; otherwise the tiles out of place and where.
inline std::string SetCensus(const GameController& game) {
    std::array<std::vector<std::string>, Dominoes::Rules::NUMTILE> places;
    auto note = [&](const DominoController* tile, const char* where) {
        places.at(static_cast<std::size_t>(tile->GetTile().spriteIndex)).emplace_back(where);
    };
    for (const auto* seat : game.players()) {
        for (const auto* tile : seat->dominoControllers()) {
            note(tile, "hand");
        }
        for (const auto* tile : seat->luckyDominoControllers()) {
            note(tile, "draw board");
        }
    }
    const auto& line = *game.history();
    for (const auto* tile : line.horizontalDominoes()) {
        note(tile, "main line");
    }
    for (const auto* tile : line.verticalDominoes()) {
        if (tile != line.spinner()) {
            note(tile, "arm");
        }
    }
    for (const auto& entry : game.tile()->GetStock().Entries()) {
        if (entry.ownership == Dominoes::Rules::Ownership::BoneYard) {
            places.at(static_cast<std::size_t>(entry.spriteIndex)).emplace_back("stock");
        }
    }
    std::ostringstream faults;
    for (std::size_t index = 0; index < places.size(); ++index) {
        if (places[index].size() != 1) {
            faults << "tile " << index << " in " << places[index].size() << " places:";
            for (const auto& where : places[index]) {
                faults << " " << where;
            }
            faults << "; ";
        }
    }
    return faults.str();
}

} // namespace TestSupport
