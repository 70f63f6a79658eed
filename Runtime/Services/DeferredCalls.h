// Calls made before a service is ready, kept in order and replayed once it is.
#pragma once

#include <deque>
#include <functional>

namespace Ovra::Internal {

class DeferredCalls {
public:
    void Add(std::function<void()> call) { _pendingActions.push_back(std::move(call)); }
    // Runs every queued call in order and empties the queue; calls queued meanwhile run too.
    void RunAll() {
        while (!_pendingActions.empty()) {
            auto call = std::move(_pendingActions.front());
            _pendingActions.pop_front();
            call();
        }
    }
    std::size_t Count() const { return _pendingActions.size(); }

private:
    std::deque<std::function<void()>> _pendingActions;
};

} // namespace Ovra::Internal
