// The frame loop and the engine's hooks.
#include "Engine2D/Engine.h"

#include "Engine2D/Log.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

namespace Engine2D {

namespace {

// Runs the frame loop and keeps the pointer behind Engine::Current. A frame takes one clock
// reading, passes input and pumps on, then steps timers, scene, routines and tweens before
// destruction, scene loading and drawing. Hooks live in two lists of id and callback pairs, which
// share one id counter and one running flag. NextScheduledTime asks the same parts when they next
// have work and answers in clock time, so a caller can skip idle time.
Engine* current = nullptr;

// Runs inside the initializer list, so a null clock throws before _clock->Now() would dereference
// it.
std::unique_ptr<IClock> RequireClock(std::unique_ptr<IClock> clock) {
    if (clock == nullptr) {
        throw std::invalid_argument("Engine needs a clock");
    }
    return clock;
}

// Confines a failure to one callback: the exception is logged under `what` and the caller goes on
// with its next step.
template <class Call>
void Guarded(const char* what, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        Log::Error(std::string(what) + " failed: " + e.what());
    } catch (...) {
        Log::Error(std::string(what) + " failed: unknown exception");
    }
}

// An empty candidate changes nothing, and an empty best takes the candidate. With best 5, a
// candidate of 3 gives 3 and one of 8 leaves 5.
void KeepEarliest(std::optional<double>& best, std::optional<double> candidate) {
    if (candidate) {
        best = std::min(best.value_or(*candidate), *candidate);
    }
}

} // namespace

// The initializers follow the member order in the class: the clock must exist before the time, and
// the time before the scheduler and scene that refer to it. _previous saves the old pointer before
// the body replaces it.
Engine::Engine(std::unique_ptr<IClock> clock, Resources resources)
    : _clock(RequireClock(std::move(clock))), _time(_clock->Now()), _timers(*_clock), _scheduler(_time),
      _scene(_time, _scheduler), _scenes(_scene), _templates(_scene), _resources(std::move(resources)),
      _previous(current) {
    current = this;
}

Engine::~Engine() {
    // Objects go while this engine is still current, so their OnDestroy can reach it.
    _scene.DestroyAll();
    // Restoring the saved pointer lets engines nest, provided they are destroyed in reverse order
    // of creation.
    current = _previous;
}

Engine& Engine::Current() {
    if (current == nullptr) {
        throw std::runtime_error("No engine is running");
    }
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::Frame() {
    if (_inFrame) {
        Log::Error("Frame() called from inside a frame; ignored");
        return;
    }
    _inFrame = true;
    // Must come before the other steps, since the tween deltas and the scheduler's times are taken
    // from _time.
    _time.BeginFrame(_clock->Now());
    RoutePointerEvents();
    Guarded("Text input", [&] { _textInput.Deliver(); });
    RunHooks();
    _timers.RunDue();
    _scene.RunUpdate();
    _scheduler.RunDue();
    RunTweenHooks();
    _scene.RunLateUpdate();
    // Runs after LateUpdate, so objects destroyed during this frame stay valid for every update
    // step, and before drawing, so they are gone from the picture.
    _scene.DestroyPending();
    // A scene built now starts next frame: drawn before that, it would show its parts unset.
    if (!_scenes.ApplyPendingLoad()) {
        Draw();
    }
    _inFrame = false;
}

void Engine::RoutePointerEvents() {
    for (const PointerEvent& event : _input.TakeAll()) {
        // Each event has its own guard, so one that throws does not lose the events behind it.
        Guarded("Pointer routing", [&] { _router->Route(event); });
    }
}

void Engine::RunHooks() {
    RunHookList(_pumps, "Dispatch pump", [](const std::function<void()>& pump) { pump(); });
}

void Engine::RunTweenHooks() {
    const float dt = _time.DeltaTime();
    const float unscaled = _time.UnscaledDeltaTime();
    RunHookList(_tweenHooks, "Tween step", [&](const TweenHook& hook) { hook.step(dt, unscaled); });
}

// Hooks added while a list runs wait in a side list and removed ones are only marked, so the list never
// moves under a running hook and a frame allocates nothing.
template <typename Hook, typename Call>
void Engine::RunHookList(std::vector<std::pair<HookId, Hook>>& hooks, const char* what, const Call& call) {
    _runningHooks = true;
    // Indexing is enough because the list neither grows nor shrinks during the loop. An entry
    // marked by an earlier hook is skipped in this same pass.
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        if (hooks[i].first != REMOVED_HOOK) {
            Guarded(what, [&] { call(hooks[i].second); });
        }
    }
    _runningHooks = false;
    // Erasing waits until no hook is running, because it would destroy or move a std::function
    // that is still executing.
    std::erase_if(hooks, [](const auto& entry) { return entry.first == REMOVED_HOOK; });
    MovePendingHooks();
}

// Empties both side lists whichever list has just run, so a tween hook added by a pump already
// steps in the same frame.
void Engine::MovePendingHooks() {
    for (auto& pump : _pendingPumps) {
        _pumps.push_back(std::move(pump));
    }
    for (auto& hook : _pendingTweenHooks) {
        _tweenHooks.push_back(std::move(hook));
    }
    _pendingPumps.clear();
    _pendingTweenHooks.clear();
}

void Engine::Draw() {
    if (_renderer != nullptr) {
        Guarded("Drawing", [&] { _renderer->Draw(_scene); });
    }
}

Engine::HookId Engine::AddDispatchPump(std::function<void()> pump) {
    (_runningHooks ? _pendingPumps : _pumps).emplace_back(_nextHookId, std::move(pump));
    return _nextHookId++;
}

// A step is required because RunTweenHooks calls it unchecked; nextDue may be empty and is tested
// before use.
Engine::HookId Engine::AddTweenHook(TweenHook hook) {
    if (!hook.step) {
        throw std::invalid_argument("A tween hook needs a step");
    }
    (_runningHooks ? _pendingTweenHooks : _tweenHooks).emplace_back(_nextHookId, std::move(hook));
    return _nextHookId++;
}

// Ids are unique across both kinds of hook, so one search covers all lists. Waiting hooks can be
// erased at once, as they never run from the side lists.
bool Engine::RemoveHook(HookId id) {
    const auto matches = [id](const auto& entry) { return entry.first == id; };
    if (std::erase_if(_pendingPumps, matches) + std::erase_if(_pendingTweenHooks, matches) > 0) {
        return true;
    }
    if (!_runningHooks) {
        return std::erase_if(_pumps, matches) + std::erase_if(_tweenHooks, matches) > 0;
    }
    bool found = false;
    const auto mark = [&](auto& hooks) {
        for (auto& entry : hooks) {
            if (entry.first == id) {
                // The callable stays in place until RunHookList sweeps the list, so a hook may
                // remove itself while it runs.
                entry.first = REMOVED_HOOK;
                found = true;
            }
        }
    };
    mark(_pumps);
    mark(_tweenHooks);
    return found;
}

std::optional<double> Engine::ClockTimeOfGameTime(double gameTime) const {
    if (_time.TimeScale() <= 0.0F) {
        return std::nullopt;
    }
    // An overdue time counts as due now. With game time 4, frame clock 10 and scale 0.5, a wake at
    // 5 is 1 ahead and maps to 10 + 1 / 0.5 = 12.
    const double ahead = std::max(gameTime - _time.GameTime(), 0.0);
    return _time.FrameClock() + ahead / static_cast<double>(_time.TimeScale());
}

std::optional<double> Engine::NextScheduledTime() const {
    std::optional<double> best;
    const Scheduler::NextWake wake = _scheduler.Next();
    if (wake.nextFrame || _scene.HasPendingStart() || _scenes.IsLoadPending()) {
        best = _time.FrameClock();
    }
    if (wake.gameTime) {
        KeepEarliest(best, ClockTimeOfGameTime(*wake.gameTime));
    }
    if (wake.realTime) {
        // Shifts real time onto the clock by their current offset: with frame clock 100 and real
        // time 30, a wake at 32 becomes 102.
        KeepEarliest(best, *wake.realTime + (_time.FrameClock() - _time.RealTime()));
    }
    KeepEarliest(best, _timers.NextDue());
    for (const auto& hook : _tweenHooks) {
        if (hook.second.nextDue) {
            Guarded("Tween next end", [&] { KeepEarliest(best, hook.second.nextDue()); });
        }
    }
    return best;
}

} // namespace Engine2D
