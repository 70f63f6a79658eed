// Headless stepping and scripted pointer input.
#include "Engine2D/Headless/Headless.h"

#include <algorithm>

namespace Engine2D {

namespace {
// Below this a remaining interval is rounding noise: stepping it could leave the clock unchanged forever.
constexpr double Negligible = 1e-9;
} // namespace

Headless::Headless(Resources resources) : Headless(std::make_unique<VirtualClock>(), std::move(resources)) {}

// The raw pointer is read before the move hands the clock to the engine. That works because _clock
// is declared ahead of _engine; the engine owns the clock from then on.
Headless::Headless(std::unique_ptr<VirtualClock> clock, Resources resources)
    : _clock(clock.get()), _engine(std::move(clock), std::move(resources)) {}

void Headless::Step(double seconds) {
    _clock->Advance(seconds);
    _engine.Frame();
}

// With jump-ahead on and work due 0.1 s from now, the step is 0.1, capped at MaximumDeltaTime.
// Nothing scheduled gives the full cap, and work due now or earlier keeps the normal step.
double Headless::NextStep(double step, double remaining) const {
    double seconds = step;
    if (_jumpAhead) {
        const auto next = _engine.NextScheduledTime();
        const double now = _clock->Now();
        if (!next) {
            seconds = Time::MaximumDeltaTime;
        } else if (*next > now) {
            seconds = std::min(*next - now, static_cast<double>(Time::MaximumDeltaTime));
        }
    }
    // Keeps a step from passing the end of the run.
    return std::min(seconds, remaining);
}

void Headless::RunFor(double seconds, double step) {
    const double end = _clock->Now() + seconds;
    // Remaining time is measured from the clock each round, so rounding does not add up.
    // RunFor(0.04) at 1/60 steps about 0.0167, 0.0167 and 0.0067.
    for (double remaining = seconds; remaining > Negligible; remaining = end - _clock->Now()) {
        Step(NextStep(step, remaining));
    }
}

bool Headless::RunUntil(const std::function<bool()>& predicate, double limitSeconds, double step) {
    const double end = _clock->Now() + limitSeconds;
    for (;;) {
        // Tested before the limit, so a condition met by the last frame still counts, and a zero
        // limit still checks once.
        if (predicate()) {
            return true;
        }
        const double remaining = end - _clock->Now();
        if (remaining <= Negligible) {
            return false;
        }
        Step(NextStep(step, remaining));
    }
}

void Headless::Press(Vector2 screenPoint, std::int32_t pointerId) {
    _engine.GetPointerInput().Push({PointerPhase::Press, screenPoint, pointerId});
}

void Headless::Move(Vector2 screenPoint, std::int32_t pointerId) {
    _engine.GetPointerInput().Push({PointerPhase::Move, screenPoint, pointerId});
}

void Headless::Release(Vector2 screenPoint, std::int32_t pointerId) {
    _engine.GetPointerInput().Push({PointerPhase::Release, screenPoint, pointerId});
}

void Headless::Tap(Vector2 screenPoint, std::int32_t pointerId) {
    Press(screenPoint, pointerId);
    // Queued behind the press, so one frame routes both in that order.
    Release(screenPoint, pointerId);
}

void Headless::Type(const std::string& text) {
    _engine.GetTextInput().Push({TextInputEvent::Kind::Text, text});
}

void Headless::PressBackspace() {
    _engine.GetTextInput().Push({TextInputEvent::Kind::Backspace, {}});
}

void Headless::PressReturn() {
    _engine.GetTextInput().Push({TextInputEvent::Kind::Return, {}});
}

} // namespace Engine2D
