// Chaining of nested routines: the child runs at once and hands control back to its parent when done.
#include "Engine2D/Routine.h"

namespace Engine2D {

// Links an awaited coroutine to its parent and passes control by returning handles, so nesting
// does not deepen the call stack. The root promise's `innermost` moves to the child on entry and
// back to the parent at the end. A failure stays in the child's promise until the parent resumes
// and rethrows it. Each Routine owns its coroutine frame and destroys it when reassigned or
// destroyed.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(Handle parent) noexcept {
    auto& childPromise = child.promise();
    // Taking the parent's root rather than the parent makes waits at any depth land on the
    // outermost promise.
    childPromise.root = parent.promise().root;
    childPromise.continuation = parent;
    childPromise.root->innermost = child;
    return child;
}

void Routine::Awaiter::await_resume() const {
    if (child && child.promise().failure) {
        std::rethrow_exception(child.promise().failure);
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    auto& promise = finished.promise();
    if (promise.continuation) {
        promise.root->innermost = promise.continuation;
        return promise.continuation;
    }
    // An outermost routine has no parent, so control returns to whoever resumed it.
    return std::noop_coroutine();
}

} // namespace Engine2D
