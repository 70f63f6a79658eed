// The value model of a tile as it lies: its upright pair when it stands upright, else its flat pair.
#pragma once

#include "Engine/Rules/Tile.h"
#include "Players/Model/DominoModel.h"

namespace Model {

inline DominoModel DominoModelOf(const Dominoes::Rules::Tile& tile) {
    return DominoModel(tile.FirstValue(), tile.SecondValue());
}

} // namespace Model
