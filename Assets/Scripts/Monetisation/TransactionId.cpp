// Transaction ids.
#include "Monetisation/TransactionId.h"

#include "Engine2D/Random.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace Dominoes {

// Builds ids from the clock and the shared random source. This Create only gathers the two inputs;
// the other makes the text from its arguments alone, so the same pair gives the same id.
std::string TransactionId::Create() {
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
    return Create(now.count(), Engine2D::Random::Shared().Value());
}

std::string TransactionId::Create(std::int64_t unixSeconds, float fraction) {
    // Kept as whole thousandths so the text never shows a binary rounding tail.
    const auto thousandths = static_cast<std::int64_t>(std::lround(static_cast<double>(fraction) * 1000.0));
    // A fraction that rounds up to 1000 thousandths carries into the seconds: 5 and 0.9996 give
    // 6000, written as "6".
    const std::int64_t total = unixSeconds * 1000 + thousandths;
    std::string text = fmt::format("{}.{:03}", total / 1000, total % 1000);
    // The point stops this loop, so zeros of the seconds stay: "1700000000.250" becomes
    // "1700000000.25", and "1700000000.000" ends as "1700000000".
    while (text.back() == '0') {
        text.pop_back();
    }
    if (text.back() == '.') {
        text.pop_back();
    }
    return text;
}

} // namespace Dominoes
