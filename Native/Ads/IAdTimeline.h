// When a simulated network's later events happen: on the native side's own thread in real time, or on a
// test's virtual clock.
#pragma once

#include <functional>

namespace Native {

class IAdTimeline {
public:
    virtual ~IAdTimeline() = default;
    // Runs `job` `delaySeconds` from now; the job sends its events through the desktop transport, so they
    // always reach the package from the native thread.
    virtual void After(double delaySeconds, std::function<void()> job) = 0;
};

} // namespace Native
