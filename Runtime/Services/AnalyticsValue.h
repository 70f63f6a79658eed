// The value of one analytics parameter, and an event's parameters in the order they are sent.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Ovra {

// std::monostate stands for a value of a type analytics cannot carry (a missing object); it is refused when
// the event is sent.
using AnalyticsValue =
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string>;

// Insertion-ordered: parameters leave the app in the order the event lists them.
using AnalyticsParameters = std::vector<std::pair<std::string, AnalyticsValue>>;

} // namespace Ovra
