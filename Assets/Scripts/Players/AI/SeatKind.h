// The kinds of computer seat, by the names the command line and traces use.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

// Names the kinds of computer seat and converts between kind and text. The enum values double as
// indexes into SEAT_KIND_NAMES, so both must keep the same order: Learned is 2, and entry 2 reads
// "learned".
enum class SeatKind : std::int32_t {
    Greedy = 0,
    Blocking = 1,
    Learned = 2,
    Expert = 3
};

using SeatKinds = std::array<SeatKind, 2>;

inline constexpr std::array<std::string_view, 4> SEAT_KIND_NAMES = {"greedy", "blocking", "learned",
                                                                    "expert"};

inline std::string_view SeatKindName(SeatKind kind) {
    return SEAT_KIND_NAMES[static_cast<std::size_t>(kind)];
}

// The match is exact, including case: "expert" gives Expert, while "Expert" gives nothing.
inline std::optional<SeatKind> ParseSeatKind(std::string_view name) {
    for (std::size_t i = 0; i < SEAT_KIND_NAMES.size(); ++i) {
        if (SEAT_KIND_NAMES[i] == name) {
            return static_cast<SeatKind>(i);
        }
    }
    return std::nullopt;
}
