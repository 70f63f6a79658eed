// A move in its position: the key of the learned win/loss record.
#pragma once

#include "Players/Model/ChosenWayToPlayModel.h"
#include "Players/Model/GameStatusModel.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Model {

// Joins a table snapshot and the move made in it into one key that can be compared and hashed.
struct PlayActionModel {
    GameStatusModel gameStatusModel;
    ChosenWayToPlayModel chosenWayToPlay;

    std::int32_t GetHashCode() const {
        // Unsigned arithmetic lets large hashes wrap; hashes 2 and 5 combine to 71.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(gameStatusModel.GetHashCode()) * 33U +
                                         static_cast<std::uint32_t>(chosenWayToPlay.GetHashCode()));
    }

    friend bool operator==(const PlayActionModel&, const PlayActionModel&) = default;
};

} // namespace Model

template <>
struct std::hash<Model::PlayActionModel> {
    std::size_t operator()(const Model::PlayActionModel& model) const noexcept {
        // Passing through 32 unsigned bits keeps a negative hash from being sign-extended: -1
        // becomes 4294967295.
        return static_cast<std::size_t>(static_cast<std::uint32_t>(model.GetHashCode()));
    }
};
