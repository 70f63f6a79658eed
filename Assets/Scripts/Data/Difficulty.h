// The player's choice of opponent: Easy plays greedy, Normal blocks (the table's usual opponent), Hard is
// the expert. Stored under its own key; a stored value out of range reads as Normal.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Dominoes {

enum class Difficulty : std::int32_t {
    Easy = 0,
    Normal = 1,
    Hard = 2
};

class DifficultySetting {
public:
    static constexpr std::string_view key = "difficulty";
    static constexpr Difficulty DEFAULT = Difficulty::Normal;
    // The names analytics and the command line use, by value.
    static constexpr std::array<std::string_view, 3> NAMES{"easy", "normal", "hard"};
    // The translation keys of the three choices, by value.
    static constexpr std::array<std::string_view, 3> TEXT_KEYS{"difficulty_easy", "difficulty_normal",
                                                               "difficulty_hard"};

    static Difficulty Get();
    static void Set(Difficulty difficulty);
    static std::string_view Name(Difficulty difficulty);
    static std::optional<Difficulty> Parse(std::string_view name);
};

} // namespace Dominoes
