// One touch or mouse event at a screen point, as a backend or a test script reports it.
#pragma once

#include "Engine2D/Vector2.h"

#include <cstdint>

namespace Engine2D {

enum class PointerPhase {
    Press,
    Move,
    Release
};

struct PointerEvent {
    PointerPhase phase = PointerPhase::Press;
    // Pixels from the top-left corner of the screen.
    Vector2 screenPosition;
    std::int32_t pointerId = 0;
};

} // namespace Engine2D
