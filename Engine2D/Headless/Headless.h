// The headless backend: a virtual clock and an engine, advanced by steps, with scripted pointer input
// pushed into the same queue a window fills. No drawing, no sound.
#pragma once

#include "Engine2D/Clock.h"
#include "Engine2D/Engine.h"
#include "Engine2D/Vector2.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Engine2D {

class Headless {
public:
    static constexpr double DefaultStep = 1.0 / 60.0;

    explicit Headless(Resources resources = Resources());

    Engine& GetEngine() { return _engine; }
    VirtualClock& Clock() { return *_clock; }

    // Advances the clock by `seconds` and runs one frame.
    void Step(double seconds = DefaultStep);
    // Runs frames until `seconds` of clock time have passed (the last step is shortened to land on it).
    void RunFor(double seconds, double step = DefaultStep);
    // Runs frames until `predicate` holds (checked before each frame) or `limitSeconds` pass; returns
    // whether it held.
    bool RunUntil(const std::function<bool()>& predicate, double limitSeconds, double step = DefaultStep);

    // With jump-ahead on, RunFor and RunUntil skip idle time: each frame advances straight to the next
    // scheduled work (at most Time::MaximumDeltaTime per frame, so game time is never clamped away),
    // or by the normal step when the next frame has work anyway.
    void SetJumpAhead(bool on) { _jumpAhead = on; }
    bool JumpAhead() const { return _jumpAhead; }

    // Scripted pointer events at a screen point, delivered in the next frame.
    void Press(Vector2 screenPoint, std::int32_t pointerId = 0);
    void Move(Vector2 screenPoint, std::int32_t pointerId = 0);
    void Release(Vector2 screenPoint, std::int32_t pointerId = 0);
    // Press then release at one point, both delivered in the next frame.
    void Tap(Vector2 screenPoint, std::int32_t pointerId = 0);
    // Typed text and keys for the focused field, delivered in the next frame.
    void Type(const std::string& text);
    void PressBackspace();
    void PressReturn();

private:
    Headless(std::unique_ptr<VirtualClock> clock, Resources resources);
    double NextStep(double step, double remaining) const;

    VirtualClock* _clock;
    Engine _engine;
    bool _jumpAhead = false;
};

} // namespace Engine2D
