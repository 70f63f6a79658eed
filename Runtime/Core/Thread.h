// The main-thread hand-off: runs an action at once on the main thread, or defers it to the dispatcher.
#pragma once

#include "Runtime/Core/IDispatcher.h"
#include "Runtime/Core/IThreadImpl.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Ovra::Internal {

class Thread {
public:
    // Binds the native thread component (the native side's callbacks reach the two queues through it).
    static void SetImpl(std::shared_ptr<IThreadImpl> impl);
    // Records the calling thread as the main thread and binds the installed main-thread dispatcher.
    static void Initialize();
    // Forgets the main thread and the dispatcher (shutdown); actions then run wherever they are handed over.
    static void Reset();

    // A small number per thread, stable for the thread's life; -1 is never returned.
    static std::int32_t GetCurrentThreadId();
    static std::int32_t MainThreadId();
    // True on the main thread, and everywhere before Initialize.
    static bool IsMainThread();
    // Runs `action` now when called on the main thread (true); otherwise dispatches it to the main thread's
    // next frame (false).
    static bool RunOnLibraryThread(std::function<void()> action);

    // The native side's queues: a native side puts an action here before it calls the matching callback.
    static void PostInstant(std::function<void()> action);
    static void PostDelayed(std::int32_t key, std::function<void()> action);
    static void RunInstant();
    static void RunDelayed(std::int32_t key);
};

} // namespace Ovra::Internal
