// Who sits in a seat: a name, a level and a score, random for computer seats.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class PlayerProfile {
public:
    static constexpr std::array<std::string_view, 10> names{"Oliver", "Harry", "George",   "Jack", "Charlie",
                                                            "Isla",   "Emily", "Isabella", "Ella", "Lily"};

    // A random name of `names` and a random level 1..9, from the shared random source.
    PlayerProfile();
    PlayerProfile(std::string name, std::string uid, std::int32_t level, std::int32_t score);

    void Reset();

    // `drawn` when no one in `taken` has it, else the first name after it in `names` (going round) that
    // no one has; it draws nothing, so a table of distinct names leaves the seeded deal as it was. A
    // name outside `names`, or a pool with no name left, stays `drawn`.
    static std::string DistinctName(const std::string& drawn, std::span<const std::string> taken);

    std::int32_t level = 1;
    std::string name;
    std::int32_t score = 0;
    std::int32_t id = 0;
    std::string authorizedId;
};
