// Easing curves that shape a tween's progress from 0 to 1.
#include "Engine2D/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine2D {
namespace {

constexpr float kHalfPi = std::numbers::pi_v<float> / 2.0f;
// The customary overshoot of the back curves: about 10 % past the end.
constexpr float kBackOvershoot = 1.70158f;

float InBack(float t) {
    return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
}

// Mirrors an ease-in curve into the matching ease-out one.
template <typename In>
float Out(In in, float t) {
    return 1.0f - in(1.0f - t);
}

// First half eases in, second half eases out, meeting at the midpoint.
template <typename In>
float InOut(In in, float t) {
    return t < 0.5f ? in(2.0f * t) / 2.0f : 1.0f - in(2.0f - 2.0f * t) / 2.0f;
}

float InQuad(float t) {
    return t * t;
}
float InCubic(float t) {
    return t * t * t;
}
float InSine(float t) {
    return 1.0f - std::cos(t * kHalfPi);
}

} // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return InQuad(t);
    case Ease::OutQuad:
        return Out(InQuad, t);
    case Ease::InOutQuad:
        return InOut(InQuad, t);
    case Ease::InCubic:
        return InCubic(t);
    case Ease::OutCubic:
        return Out(InCubic, t);
    case Ease::InOutCubic:
        return InOut(InCubic, t);
    case Ease::InSine:
        return InSine(t);
    case Ease::OutSine:
        return std::sin(t * kHalfPi);
    case Ease::InOutSine:
        return (1.0f - std::cos(t * std::numbers::pi_v<float>)) / 2.0f;
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return Out(InBack, t);
    case Ease::InOutBack:
        return InOut(InBack, t);
    }
    return t;
}

} // namespace Engine2D
