// A snapshot of the table as one seat sees it: the tiles on the line, its own hand and the four end tiles.
// Two snapshots of the same position are equal however they were taken, so a learned record finds them.
#pragma once

#include "Engine/Rules/Line.h"
#include "Engine/Rules/Tile.h"
#include "Players/Model/DominoModel.h"
#include "Players/Model/DominoModelSet.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

namespace Model {

struct GameStatusModel {
    DominoModelSet historySet;
    DominoModelSet playerSet;
    std::optional<DominoModel> leftDomino;
    std::optional<DominoModel> rightDomino;
    std::optional<DominoModel> upperDomino;
    std::optional<DominoModel> lowerDomino;

    static GameStatusModel Of(const Dominoes::Rules::Line& line, std::span<const Dominoes::Rules::Tile> hand);

    // 32-bit wrap-around: the history set's hash, then ×33 plus each later member's (0 for an absent end).
    std::int32_t GetHashCode() const;

    friend bool operator==(const GameStatusModel&, const GameStatusModel&) = default;
};

} // namespace Model

template <>
struct std::hash<Model::GameStatusModel> {
    std::size_t operator()(const Model::GameStatusModel& model) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(model.GetHashCode()));
    }
};
