// Connects a TweenManager to the engine's frame loop: the engine steps it where tweens run and asks it
// when the next tween is due, so jump-ahead headless runs land on every tween's end.
#include "Engine2D/TweenEngineHook.h"

#include <algorithm>

namespace Engine2D {
namespace {

Engine::HookId AttachWithToken(Engine& engine, TweenManager& manager, std::shared_ptr<void> token) {
    Engine::TweenHook hook;
    hook.step = [&manager, token](float deltaTime, float unscaledDeltaTime) {
        static_cast<void>(token); // held, not used: it expires with the hook
        manager.Update(deltaTime, unscaledDeltaTime);
    };
    hook.nextDue = [&engine, &manager] { return TweenEngineHook::NextDueClockTime(engine, manager); };
    return engine.AddTweenHook(std::move(hook));
}

} // namespace

Engine::HookId TweenEngineHook::Attach(Engine& engine, TweenManager& manager) {
    return AttachWithToken(engine, manager, nullptr);
}

std::weak_ptr<void>& TweenEngineHook::SharedHookToken() {
    static std::weak_ptr<void> token;
    return token;
}

void TweenEngineHook::EnsureSharedAttached() {
    if (!Engine::HasCurrent()) {
        return;
    }
    // The token alone can tell a destroyed engine from a new one made at the same address.
    auto& token = SharedHookToken();
    auto alive = token.lock();
    if (alive && *static_cast<const Engine* const*>(alive.get()) == &Engine::Current()) {
        return;
    }
    auto fresh = std::make_shared<const Engine*>(&Engine::Current());
    token = fresh;
    AttachWithToken(Engine::Current(), TweenManager::Shared(), std::move(fresh));
}

std::optional<double> TweenEngineHook::NextDueClockTime(const Engine& engine, const TweenManager& manager) {
    const TweenEventTimes next = manager.NextEventTime();
    const Time& time = engine.GetTime();
    std::optional<double> due;
    if (next.game && time.TimeScale() > 0.0F) {
        due = time.FrameClock() + *next.game / static_cast<double>(time.TimeScale());
    }
    if (next.unscaled) {
        const double unscaled = time.FrameClock() + *next.unscaled;
        due = std::min(due.value_or(unscaled), unscaled);
    }
    return due;
}

} // namespace Engine2D
