// Real-time timer queue.
#include "Engine2D/TimerQueue.h"

#include "Engine2D/Log.h"

#include <exception>
#include <string>

namespace Engine2D {

TimerId TimerQueue::Schedule(double delaySeconds, std::function<void()> callback) {
    const TimerId id = _nextId++;
    // The comparison also turns a NaN delay into 0, which keeps NaN out of the map's ordering.
    const double due = _clock->Now() + (delaySeconds > 0.0 ? delaySeconds : 0.0);
    _timers.emplace(std::make_pair(due, id), std::move(callback));
    _dueById.emplace(id, due);
    return id;
}

bool TimerQueue::Cancel(TimerId id) {
    const auto found = _dueById.find(id);
    if (found == _dueById.end()) {
        return false;
    }
    // The stored due time rebuilds the exact key, so both maps must always change together.
    _timers.erase({found->second, id});
    _dueById.erase(found);
    return true;
}

std::size_t TimerQueue::RunDue() {
    const double now = _clock->Now();
    // Ids from here on belong to timers added by callbacks during this call: with `_nextId` at 5,
    // ids 1 to 4 may run and 5 waits.
    const TimerId lastBefore = _nextId;
    std::size_t ran = 0;
    for (auto it = _timers.begin(); it != _timers.end() && it->first.first <= now;) {
        if (it->first.second >= lastBefore) {
            ++it;
            continue;
        }
        // Taken out of both maps before the call, so the callback may schedule or cancel freely;
        // cancelling its own id returns false.
        auto callback = std::move(it->second);
        _dueById.erase(it->first.second);
        _timers.erase(it);
        try {
            callback();
        } catch (const std::exception& e) {
            Log::Error(std::string("Timer callback failed: ") + e.what());
        }
        ++ran;
        // The callback may have cancelled or added timers; restart from the earliest.
        it = _timers.begin();
    }
    return ran;
}

std::optional<double> TimerQueue::NextDue() const {
    if (_timers.empty()) {
        return std::nullopt;
    }
    return _timers.begin()->first.first;
}

} // namespace Engine2D
