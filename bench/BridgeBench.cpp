// Round trip of an asynchronous bridge call through the native worker thread and the main-thread dispatcher.
#include "Engine2D/Clock.h"
#include "Engine2D/TimerQueue.h"
#include "Native/NativeSide.h"
#include "Runtime/Core/MainThread.h"
#include "Runtime/Core/PluginManager.h"

#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// Goal: the reply is handled by the frame after the call, i.e. the round trip stays well under one
// 60 fps frame (16.7 ms of real time per iteration).
void BM_AsyncBridgeRoundTrip(benchmark::State& state) {
    Engine2D::VirtualClock clock;
    Engine2D::TimerQueue timers(clock);
    Ovra::Internal::MainThread::Install(timers);
    auto native = Native::NativeSide::Create(Native::NativeSideKind::Desktop);
    native.Desktop()->SetAsyncAnswer("Bench_echo", [](const std::string& message) { return message; });
    Ovra::PluginManager::SetNative(native.Bindings());
    Ovra::PluginManager::InitializePlugins();
    auto bridge = Ovra::PluginManager::Bridge();
    auto dispatcher = Ovra::Internal::MainThread::Dispatcher();
    std::int64_t pumps = 0;
    for (auto _ : state) {
        auto reply = bridge->CallAsync("Bench_echo", "ping");
        // The frame loop's dispatcher stage, run back to back until the reply has been handled.
        while (!reply.IsCompleted()) {
            dispatcher->Pump();
            ++pumps;
        }
        benchmark::DoNotOptimize(reply.Result());
    }
    state.counters["pumps_per_call"] =
        benchmark::Counter(static_cast<double>(pumps), benchmark::Counter::kAvgIterations);
    bridge.reset();
    Ovra::PluginManager::Shutdown();
    Ovra::Internal::MainThread::Uninstall();
}
BENCHMARK(BM_AsyncBridgeRoundTrip)->UseRealTime();

} // namespace
