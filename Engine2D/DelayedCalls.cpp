// Delayed calls: pending list, due order, cancellation.
#include "Engine2D/DelayedCalls.h"

#include "Engine2D/Log.h"

#include <algorithm>
#include <exception>

namespace Engine2D {

namespace {
// Same slack as routine waits, so a call and a routine waiting equally long fire in the same frame.
constexpr double DueSlack = 1e-6;
} // namespace

void DelayedCalls::Invoke(const void* owner, std::string name, double delaySeconds,
                          std::function<void()> call) {
    // NaN counts as 0 too: a NaN due time would never come.
    const double due = _time->GameTime() + (delaySeconds > 0.0 ? delaySeconds : 0.0);
    _calls.push_back(Call{_nextId++, owner, std::move(name), due, std::move(call)});
}

void DelayedCalls::Cancel(const void* owner, std::string_view name) {
    std::erase_if(_calls, [&](const Call& c) { return c.owner == owner && c.name == name; });
}

void DelayedCalls::CancelAll(const void* owner) {
    std::erase_if(_calls, [&](const Call& c) { return c.owner == owner; });
}

bool DelayedCalls::IsInvoking(const void* owner, std::string_view name) const {
    return std::any_of(_calls.begin(), _calls.end(),
                       [&](const Call& c) { return c.owner == owner && c.name == name; });
}

void DelayedCalls::RunDue() {
    const std::uint64_t addedBefore = _nextId;
    for (;;) {
        const double now = _time->GameTime() + DueSlack;
        auto next = _calls.end();
        for (auto it = _calls.begin(); it != _calls.end(); ++it) {
            const bool eligible = it->id < addedBefore && it->due <= now;
            if (eligible && (next == _calls.end() || it->due < next->due)) {
                next = it; // ids grow along the vector, so the first of equal due times wins
            }
        }
        if (next == _calls.end()) {
            return;
        }
        Call due = std::move(*next);
        _calls.erase(next);
        try {
            due.call();
        } catch (const std::exception& e) {
            Log::Error("Delayed call '" + due.name + "' failed: " + e.what());
        } catch (...) {
            Log::Error("Delayed call '" + due.name + "' failed: unknown exception");
        }
    }
}

std::optional<double> DelayedCalls::NextDue() const {
    std::optional<double> earliest;
    for (const Call& c : _calls) {
        earliest = std::min(earliest.value_or(c.due), c.due);
    }
    return earliest;
}

} // namespace Engine2D
