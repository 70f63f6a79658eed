// Real-time waits in whole milliseconds.
#include "Runtime/Ads/Objects/RealTimeWait.h"

#include "Runtime/Core/TaskCombinators.h"

#include <cmath>

namespace Ovra::Internal {

namespace {
constexpr float MAX_WAIT_SECONDS = 24.0f * 60.0f * 60.0f;
}

double RealTimeWait::WholeMilliseconds(float seconds) {
    if (!(seconds > 0.0f)) {
        return 0.0;
    }
    if (seconds > MAX_WAIT_SECONDS) {
        return MAX_WAIT_SECONDS;
    }
    // Multiplied as a float, so 0.7 s is 700 ms and not 699.
    return std::trunc(seconds * 1000.0f) / 1000.0;
}

Task<void> RealTimeWait::For(float seconds) {
    return Delay(WholeMilliseconds(seconds));
}

} // namespace Ovra::Internal
