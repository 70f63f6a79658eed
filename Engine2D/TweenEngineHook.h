// Connects a TweenManager to the engine's frame loop: the engine steps it where tweens run and asks it
// when the next tween is due, so jump-ahead headless runs land on every tween's end.
#pragma once

#include "Engine2D/Engine.h"
#include "Engine2D/TweenManager.h"

#include <memory>
#include <optional>

namespace Engine2D {

class TweenEngineHook {
public:
    // Adds `manager` to `engine`'s frame; the manager must outlive the hook (remove it with
    // Engine::RemoveHook). A program hooks TweenManager::Shared() once after making its engine.
    static Engine::HookId Attach(Engine& engine, TweenManager& manager);
    // Hooks TweenManager::Shared() into the current engine unless it already is; the object shortcuts
    // call this, so tweens on scene objects run without any set-up. No engine, nothing happens.
    static void EnsureSharedAttached();
    // Clock time of the manager's next event on `engine`'s clocks (game time through the time scale).
    static std::optional<double> NextDueClockTime(const Engine& engine, const TweenManager& manager);

private:
    // Lives inside the hook the engine holds, so it expires when that engine (or the hook) goes.
    static std::weak_ptr<void>& SharedHookToken();
};

} // namespace Engine2D
