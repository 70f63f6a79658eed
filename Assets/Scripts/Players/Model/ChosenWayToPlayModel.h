// One way to play reduced to numbers: the hand tile and the end tile it joins.
#pragma once

#include "Players/Model/DominoModel.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Model {

struct ChosenWayToPlayModel {
    DominoModel chosenDomino;
    DominoModel chosenPlace;

    constexpr std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(chosenDomino.GetHashCode()) * 33U +
                                         static_cast<std::uint32_t>(chosenPlace.GetHashCode()));
    }

    friend constexpr bool operator==(const ChosenWayToPlayModel&, const ChosenWayToPlayModel&) = default;
};

} // namespace Model

template <>
struct std::hash<Model::ChosenWayToPlayModel> {
    std::size_t operator()(const Model::ChosenWayToPlayModel& model) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(model.GetHashCode()));
    }
};
