// One-shot undo action.
#include "Runtime/Core/ScopeGuard.h"

#include <utility>

namespace Ovra {

// Runs an undo action at most once. A move marks the source as disposed, so the duty to undo
// passes to exactly one guard.
ScopeGuard::ScopeGuard(ScopeGuard&& other) noexcept
    : _disposed(std::exchange(other._disposed, true)), _undoFunction(std::move(other._undoFunction)) {}

ScopeGuard& ScopeGuard::operator=(ScopeGuard&& other) noexcept {
    if (this != &other) {
        // The action held so far is run, not dropped, before the new one replaces it.
        Dispose();
        _disposed = std::exchange(other._disposed, true);
        _undoFunction = std::move(other._undoFunction);
    }
    return *this;
}

void ScopeGuard::Dispose() {
    if (_disposed) {
        return;
    }
    // Set before the action runs, so a nested Dispose returns at once.
    _disposed = true;
    if (auto undo = std::move(_undoFunction)) {
        undo();
    }
}

} // namespace Ovra
