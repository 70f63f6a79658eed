// The record of one move: how often the seat came out ahead or behind after making it.
#pragma once

#include <cstdint>

namespace Model {

struct WinLoseStatusModel {
    std::int32_t wins = 1;
    std::int32_t loses = 1;

    // A move never seen before starts at one of each, so it rates an even 0.5.
    double Rate() const { return static_cast<double>(wins) / (static_cast<double>(wins) + loses); }

    friend bool operator==(const WinLoseStatusModel&, const WinLoseStatusModel&) = default;
};

} // namespace Model
