// Real-time delay on the frame loop's timers.
#include "Runtime/Core/TaskCombinators.h"

#include "Runtime/Core/MainThread.h"

namespace Ovra {

Task<void> Delay(double seconds) {
    TaskCompletionSource<void> source;
    Internal::MainThread::Timers().Schedule(seconds, [source] { source.TrySetResult(); });
    return source.GetTask();
}

} // namespace Ovra
