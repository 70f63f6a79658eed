// The one place that wires the services package to the frame loop: its timers and its dispatcher pump.
#pragma once

#include "Engine2D/Engine.h"
#include "Engine2D/TimerQueue.h"
#include "Runtime/Core/MainThreadDispatcher.h"

#include <functional>
#include <memory>

namespace Ovra::Internal {

class MainThread {
public:
    using PumpRegistrar = std::function<void(std::function<void()>)>;

    // Called on the main thread before the package is used. Real-time waits run on `timers`; the dispatcher's
    // pump is handed to `addPump` for the frame loop to call once per frame (tests leave it empty and pump
    // by hand). A second call replaces the first.
    static void Install(Engine2D::TimerQueue& timers, const PumpRegistrar& addPump = {});
    // The program's one call: the engine's real-time timers and its dispatched-actions stage.
    static void Install(Engine2D::Engine& engine);
    static void Uninstall();
    static bool IsInstalled();

    // Both throw std::runtime_error before Install.
    static Engine2D::TimerQueue& Timers();
    static std::shared_ptr<MainThreadDispatcher> Dispatcher();
};

} // namespace Ovra::Internal
