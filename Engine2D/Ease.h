// Easing curves that shape a tween's progress from 0 to 1.
#pragma once

namespace Engine2D {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
};

// Eased progress for `t` in [0, 1]. The ends are exact (0 gives 0, 1 gives 1) whatever the curve, so a
// tween that reaches its end always lands on its end value; `t` outside [0, 1] is clamped.
float Evaluate(Ease ease, float t);

} // namespace Engine2D
