// Pointer queue draining.
#include "Engine2D/PointerInput.h"

#include <utility>

namespace Engine2D {

// Queues pointer events as they arrive and updates position and pressed state only when the queue
// is drained, so the state matches the events handed over. With multi-touch off, the first press
// owns the input and other ids are dropped until its release.
void PointerInput::Push(const PointerEvent& event) {
    if (!_multiTouch) {
        if (_owner != -1 && event.pointerId != _owner) {
            return;
        }
        if (event.phase == PointerPhase::Press) {
            _owner = event.pointerId;
        } else if (event.phase == PointerPhase::Release) {
            _owner = -1;
        }
    }
    _queue.push_back(event);
}

std::vector<PointerEvent> PointerInput::TakeAll() {
    std::vector<PointerEvent> events = std::exchange(_queue, {});
    // A press and release in one batch leave the pointer unpressed.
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
