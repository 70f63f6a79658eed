// z = 1.96 for 95 %.
#include "Engine/Arena/WinRate.h"

#include <algorithm>
#include <cmath>

namespace Dominoes::Arena {

// Turns wins out of games into a share and its interval; without games all three values stay 0.
WinRate WinRate::Of(std::int64_t wins, std::int64_t games) {
    if (games <= 0) {
        return {};
    }
    constexpr double z = 1.959963984540054;
    const auto n = static_cast<double>(games);
    const double p = static_cast<double>(wins) / n;
    const double z2n = z * z / n;
    const double centre = (p + z2n / 2.0) / (1.0 + z2n);
    const double half = z * std::sqrt(p * (1.0 - p) / n + z2n / (4.0 * n)) / (1.0 + z2n);
    // With 0 wins of 10, centre and half are both about 0.139, giving 0 to 0.278.
    return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

} // namespace Dominoes::Arena
