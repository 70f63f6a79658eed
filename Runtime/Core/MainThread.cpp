// Frame-loop wiring of the services package.
#include "Runtime/Core/MainThread.h"

#include <mutex>
#include <stdexcept>

namespace Ovra::Internal {

namespace {

// Keeps one process-wide record of the timer queue and the current dispatcher, guarded by one
// mutex. Install fills both and Uninstall empties both; the accessors throw while the part they
// return is missing.
struct Installation {
    std::mutex lock;
    Engine2D::TimerQueue* timers = nullptr;
    std::shared_ptr<MainThreadDispatcher> dispatcher;
};

Installation& Current() {
    static Installation installation;
    return installation;
}

} // namespace

void MainThread::Install(Engine2D::TimerQueue& timers, const PumpRegistrar& addPump) {
    auto dispatcher = std::make_shared<MainThreadDispatcher>();
    {
        // The lock ends before addPump runs: the mutex is not recursive, so a registrar that
        // called back into MainThread would deadlock on it.
        std::lock_guard lock(Current().lock);
        Current().timers = &timers;
        Current().dispatcher = dispatcher;
    }
    if (addPump) {
        // The frame loop keeps the dispatcher alive for as long as it pumps it.
        addPump([dispatcher] { dispatcher->Pump(); });
    }
}

void MainThread::Install(Engine2D::Engine& engine) {
    Install(engine.RealTimers(),
            [&engine](std::function<void()> pump) { engine.AddDispatchPump(std::move(pump)); });
}

// Drops only this reference to the dispatcher. A pump already handed to the frame loop holds its
// own and still runs what is queued there.
void MainThread::Uninstall() {
    std::lock_guard lock(Current().lock);
    Current().timers = nullptr;
    Current().dispatcher.reset();
}

bool MainThread::IsInstalled() {
    std::lock_guard lock(Current().lock);
    return Current().timers != nullptr;
}

Engine2D::TimerQueue& MainThread::Timers() {
    std::lock_guard lock(Current().lock);
    if (Current().timers == nullptr) {
        throw std::runtime_error("The services package is not installed on the main thread");
    }
    return *Current().timers;
}

std::shared_ptr<MainThreadDispatcher> MainThread::Dispatcher() {
    std::lock_guard lock(Current().lock);
    if (!Current().dispatcher) {
        throw std::runtime_error("The services package is not installed on the main thread");
    }
    return Current().dispatcher;
}

} // namespace Ovra::Internal
