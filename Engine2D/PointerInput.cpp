// Pointer queue draining.
#include "Engine2D/PointerInput.h"

#include <utility>

namespace Engine2D {

std::vector<PointerEvent> PointerInput::TakeAll() {
    std::vector<PointerEvent> events = std::exchange(_queue, {});
    for (const PointerEvent& event : events) {
        _position = event.screenPosition;
        if (event.phase == PointerPhase::Press) {
            _pressed = true;
        } else if (event.phase == PointerPhase::Release) {
            _pressed = false;
        }
    }
    return events;
}

} // namespace Engine2D
