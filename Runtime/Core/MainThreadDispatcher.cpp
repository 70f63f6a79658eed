// Main-thread action queue.
#include "Runtime/Core/MainThreadDispatcher.h"

#include "Engine2D/Log.h"

#include <exception>
#include <string>
#include <utility>

namespace Ovra::Internal {

void MainThreadDispatcher::Dispatch(std::function<void()> action) {
    std::lock_guard lock(_lock);
    _actions.push_back(std::move(action));
}

std::size_t MainThreadDispatcher::Pump() {
    std::deque<std::function<void()>> due;
    {
        // The lock is not held while actions run: they may dispatch, and foreign threads must not wait on
        // them.
        std::lock_guard lock(_lock);
        due.swap(_actions);
    }
    for (auto& action : due) {
        try {
            action();
        } catch (const std::exception& e) {
            Engine2D::Log::Error(std::string("Dispatched action failed: ") + e.what());
        }
    }
    return due.size();
}

std::size_t MainThreadDispatcher::Pending() const {
    std::lock_guard lock(_lock);
    return _actions.size();
}

} // namespace Ovra::Internal
