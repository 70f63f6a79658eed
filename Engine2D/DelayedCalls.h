// Delayed calls by name ("invoke after a delay"), due in game time and grouped by owner.
#pragma once

#include "Engine2D/Time.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine2D {

class DelayedCalls {
public:
    explicit DelayedCalls(const Time& time) : _time(&time) {}

    // Runs `call` once after `delaySeconds` of game time (negative or NaN counts as 0). Several calls may
    // share a name; they all stay pending until run or cancelled.
    void Invoke(const void* owner, std::string name, double delaySeconds, std::function<void()> call);
    void Cancel(const void* owner, std::string_view name);
    void CancelAll(const void* owner);
    bool IsInvoking(const void* owner, std::string_view name) const;
    std::size_t Pending() const { return _calls.size(); }

    // Runs every call due now, earliest first, ties in order of invocation. Calls added while this runs
    // wait for the next step. A call that throws is logged and the rest still run.
    void RunDue();
    // Game time of the earliest pending call.
    std::optional<double> NextDue() const;

private:
    struct Call {
        std::uint64_t id;
        const void* owner;
        std::string name;
        double due;
        std::function<void()> call;
    };

    const Time* _time;
    std::vector<Call> _calls;
    std::uint64_t _nextId = 1;
};

} // namespace Engine2D
