// Queue of actions handed to the main thread from any thread, run in order when the frame loop pumps it.
#pragma once

#include "Runtime/Core/IDispatcher.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace Ovra::Internal {

class MainThreadDispatcher final : public IDispatcher {
public:
    void Dispatch(std::function<void()> action) override;
    // Called once per frame on the main thread. Runs the actions queued before the call, in dispatch
    // order; actions queued while it runs wait for the next frame, so an action that re-dispatches itself
    // cannot hold up the frame. An action that throws is logged and the rest still run. Returns how many ran.
    std::size_t Pump();
    std::size_t Pending() const;

private:
    mutable std::mutex _lock;
    std::deque<std::function<void()>> _actions;
};

} // namespace Ovra::Internal
