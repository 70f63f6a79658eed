// Runs an undo action once: on Dispose, or when the guard goes without having been disposed.
#pragma once

#include <functional>

namespace Ovra {

class ScopeGuard {
public:
    explicit ScopeGuard(std::function<void()> undoFunction) : _undoFunction(std::move(undoFunction)) {}
    ~ScopeGuard() { Dispose(); }
    ScopeGuard(ScopeGuard&& other) noexcept;
    ScopeGuard& operator=(ScopeGuard&& other) noexcept;
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    void Dispose();

private:
    bool _disposed = false;
    std::function<void()> _undoFunction;
};

} // namespace Ovra
