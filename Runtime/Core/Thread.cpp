// Main-thread hand-off and the native side's two callback queues.
#include "Runtime/Core/Thread.h"

#include "Engine2D/Log.h"
#include "Runtime/Core/MainThread.h"
#include "Runtime/Core/SpinLock.h"
#include "Runtime/Core/TaskState.h"

#include <atomic>
#include <deque>
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace Ovra::Internal {

namespace {

// Gets actions onto the main thread by two routes over one process-wide state. RunOnLibraryThread
// runs an action in place or passes it to the bound dispatcher, and task continuations take this
// route. The native side instead has an action queued first and then calls back to have it taken
// out and run: in arrival order for instant actions, by key for delayed ones. Each lock is
// released before an action runs, so an action may itself post or dispatch more.
struct ThreadState {
    std::deque<std::function<void()>> _instantQueue;
    SpinLock _instantLock;
    std::map<std::int32_t, std::function<void()>> _delayedQueue;
    SpinLock _delayedLock;
    std::shared_ptr<IThreadImpl> _impl;
    std::atomic<std::int32_t> _mainThreadId{-1};
    // Read by native threads while the main thread binds or resets it.
    std::mutex _dispatcherLock;
    std::shared_ptr<IDispatcher> _dispatcher;
};

ThreadState& State() {
    static ThreadState state;
    return state;
}

class ThreadCallback final : public IThreadCallback {
public:
    void RunOnMainThreadCallback() override { Thread::RunInstant(); }
    void RunOnMainThreadDelayedCallback(std::int32_t key) override { Thread::RunDelayed(key); }
};

void RunGuarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        Engine2D::Log::Error(std::string("Main-thread action failed: ") + e.what());
    }
}

} // namespace

void Thread::SetImpl(std::shared_ptr<IThreadImpl> impl) {
    State()._impl = std::move(impl);
    if (State()._impl) {
        State()._impl->Initialize(std::make_shared<ThreadCallback>());
    }
}

void Thread::Initialize() {
    auto dispatcher = MainThread::Dispatcher();
    std::lock_guard lock(State()._dispatcherLock);
    State()._dispatcher = std::move(dispatcher);
    State()._mainThreadId.store(GetCurrentThreadId(), std::memory_order_release);
}

void Thread::Reset() {
    std::lock_guard lock(State()._dispatcherLock);
    State()._dispatcher.reset();
    State()._mainThreadId.store(-1, std::memory_order_release);
}

std::int32_t Thread::GetCurrentThreadId() {
    static std::atomic<std::int32_t> next{1};
    // Numbers start at 1 on a thread's first call, which leaves -1 free to mean that no main
    // thread is recorded.
    thread_local const std::int32_t id = next.fetch_add(1, std::memory_order_relaxed);
    return id;
}

std::int32_t Thread::MainThreadId() {
    return State()._mainThreadId.load(std::memory_order_acquire);
}

bool Thread::IsMainThread() {
    const std::int32_t main = MainThreadId();
    return main == -1 || main == GetCurrentThreadId();
}

bool Thread::RunOnLibraryThread(std::function<void()> action) {
    if (!IsMainThread()) {
        std::shared_ptr<IDispatcher> dispatcher;
        {
            std::lock_guard lock(State()._dispatcherLock);
            // The copied pointer keeps the dispatcher alive if Reset runs meanwhile, and lets
            // Dispatch run without the lock held.
            dispatcher = State()._dispatcher;
        }
        if (dispatcher) {
            dispatcher->Dispatch(std::move(action));
            return false;
        }
    }
    // Also reached off the main thread when no dispatcher is bound, so a true result means the
    // action ran here, not that this is the main thread.
    action();
    return true;
}

void Thread::PostInstant(std::function<void()> action) {
    std::lock_guard lock(State()._instantLock);
    State()._instantQueue.push_back(std::move(action));
}

void Thread::PostDelayed(std::int32_t key, std::function<void()> action) {
    std::lock_guard lock(State()._delayedLock);
    // Posting again under a key that is still waiting replaces the earlier action, which then
    // never runs.
    State()._delayedQueue[key] = std::move(action);
}

void Thread::RunInstant() {
    std::function<void()> action;
    {
        std::lock_guard lock(State()._instantLock);
        if (!State()._instantQueue.empty()) {
            action = std::move(State()._instantQueue.front());
            State()._instantQueue.pop_front();
        }
    }
    if (!action) {
        Engine2D::Log::Warning("ovra: the native side asked to run an action but none is queued");
        return;
    }
    RunGuarded(action);
}

void Thread::RunDelayed(std::int32_t key) {
    std::function<void()> action;
    {
        std::lock_guard lock(State()._delayedLock);
        const auto found = State()._delayedQueue.find(key);
        if (found != State()._delayedQueue.end()) {
            // Taken out before it runs, so a post fires once: a second callback for key 7 without
            // a new post only logs the warning.
            action = std::move(found->second);
            State()._delayedQueue.erase(found);
        }
    }
    if (!action) {
        Engine2D::Log::Warning("ovra: the native side asked to run delayed action " + std::to_string(key) +
                               " but none is queued");
        return;
    }
    RunGuarded(action);
}

void RunContinuation(std::function<void()> continuation) {
    // A std::exception from one continuation is logged inside the guard, so the loop in
    // TaskState::Complete goes on to the next waiter.
    Thread::RunOnLibraryThread([continuation = std::move(continuation)] { RunGuarded(continuation); });
}

} // namespace Ovra::Internal
