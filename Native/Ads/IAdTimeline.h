// When and how a simulated network's later events happen: on the native side's own thread in real time,
// or on a test's virtual clock.
#pragma once

#include <functional>
#include <string>

namespace Native {

class IAdTimeline {
public:
    virtual ~IAdTimeline() = default;
    // Runs `job` `delaySeconds` from now.
    virtual void After(double delaySeconds, std::function<void()> job) = 0;
    // Delivers an event to the package.
    virtual void Send(const std::string& tag, const std::string& message) = 0;
};

} // namespace Native
