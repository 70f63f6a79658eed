// Grouped undo actions.
#include "Runtime/Core/ObserverHandle.h"

namespace Ovra {

void ObserverHandle::Add(std::function<void()> rollback) {
    _guards.emplace_back(std::move(rollback));
}

void ObserverHandle::Clear() {
    // Taken out first: an undo action may register again on this handle.
    std::vector<ScopeGuard> guards;
    guards.swap(_guards);
    for (auto& guard : guards) {
        guard.Dispose();
    }
}

} // namespace Ovra
