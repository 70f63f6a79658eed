// The engine: owns the clock, time, timers, routines, the scene graph, scenes, templates, resources and
// pointer input, and runs one frame at a time in a fixed order.
#pragma once

#include "Engine2D/Clock.h"
#include "Engine2D/IPointerRouter.h"
#include "Engine2D/IRenderer.h"
#include "Engine2D/PointerInput.h"
#include "Engine2D/PointerRouter.h"
#include "Engine2D/Resources.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SceneManager.h"
#include "Engine2D/Scheduler.h"
#include "Engine2D/Templates.h"
#include "Engine2D/TextInput.h"
#include "Engine2D/Time.h"
#include "Engine2D/TimerQueue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Engine2D {

class Engine {
public:
    using HookId = std::uint64_t;
    // Runs where tweens run, after routines and before LateUpdate, with the scaled and unscaled frame
    // time; `nextDue` (optional) tells the clock time of the hook's next end for jump-ahead runs.
    struct TweenHook {
        std::function<void(float deltaTime, float unscaledDeltaTime)> step;
        std::function<std::optional<double>()> nextDue;
    };

    // Becomes the current engine until destroyed, when the one it replaced is current again.
    explicit Engine(std::unique_ptr<IClock> clock = std::make_unique<SteadyClock>(),
                    Resources resources = Resources());
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Throws std::runtime_error when no engine exists.
    static Engine& Current();
    static bool HasCurrent();

    // One frame: pointer events, typed text, dispatch pumps, real-time timers, Update, routines and delayed
    // calls, tweens, LateUpdate, deferred destruction, a pending scene load, drawing. Every callback that
    // throws is logged and the frame goes on. A Frame() called from inside a frame is refused (logged):
    // the steps are not re-entrant.
    void Frame();

    // Clock time at which something next becomes due (a routine wait, a delayed call, a real-time
    // timer, a tween's end), or the current frame's clock time when the next frame has work anyway
    // (a frame wait, a condition, a pending Start or scene load). Game-time waits map to the clock
    // through the time scale; at scale 0 they are never due.
    std::optional<double> NextScheduledTime() const;

    const IClock& GetClock() const { return *_clock; }
    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    TimerQueue& RealTimers() { return _timers; }
    Scheduler& GetScheduler() { return _scheduler; }
    SceneGraph& GetSceneGraph() { return _scene; }
    SceneManager& GetSceneManager() { return _scenes; }
    Templates& GetTemplates() { return _templates; }
    Resources& GetResources() { return _resources; }
    PointerInput& GetPointerInput() { return _input; }
    TextInput& GetTextInput() { return _textInput; }
    // The built-in router, used until another is set.
    PointerRouter& GetDefaultPointerRouter() { return _defaultRouter; }

    // Frames per second a window backend paces itself to; 0 or less: as fast as it can.
    std::int32_t TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(std::int32_t framesPerSecond) { _targetFrameRate = framesPerSecond; }

    // Non-owning; nullptr restores the default router / removes drawing.
    void SetPointerRouter(IPointerRouter* router) { _router = router != nullptr ? router : &_defaultRouter; }
    void SetRenderer(IRenderer* renderer) { _renderer = renderer; }

    // Main-thread hand-off queues drained each frame after pointer events, in registration order.
    HookId AddDispatchPump(std::function<void()> pump);
    HookId AddTweenHook(TweenHook hook);
    bool RemoveHook(HookId id);

private:
    void RoutePointerEvents();
    void RunHooks();
    void RunTweenHooks();
    void Draw();
    std::optional<double> ClockTimeOfGameTime(double gameTime) const;

    std::unique_ptr<IClock> _clock;
    Time _time;
    TimerQueue _timers;
    Scheduler _scheduler;
    SceneGraph _scene;
    SceneManager _scenes;
    Templates _templates;
    Resources _resources;
    PointerInput _input;
    TextInput _textInput;
    PointerRouter _defaultRouter;
    IPointerRouter* _router = &_defaultRouter;
    IRenderer* _renderer = nullptr;
    static constexpr HookId REMOVED_HOOK = 0;
    template <typename Hook, typename Call>
    void RunHookList(std::vector<std::pair<HookId, Hook>>& hooks, const char* what, const Call& call);
    void MovePendingHooks();

    std::vector<std::pair<HookId, std::function<void()>>> _pumps;
    std::vector<std::pair<HookId, TweenHook>> _tweenHooks;
    std::vector<std::pair<HookId, std::function<void()>>> _pendingPumps;
    std::vector<std::pair<HookId, TweenHook>> _pendingTweenHooks;
    bool _runningHooks = false;
    HookId _nextHookId = 1;
    Engine* _previous = nullptr;
    bool _inFrame = false;
    std::int32_t _targetFrameRate = 60;
};

} // namespace Engine2D
