// Waits of the pacing layer, in whole milliseconds of real time.
#pragma once

#include "Runtime/Core/Task.h"

namespace Ovra::Internal {

class RealTimeWait {
public:
    // A configured number of seconds, truncated to whole milliseconds. A value that is negative, not a
    // number or beyond a day of waiting is taken as 0 or a day, so a bad setting cannot stall or overflow.
    static double WholeMilliseconds(float seconds);
    static Task<void> For(float seconds);
};

} // namespace Ovra::Internal
