// The pointer event queue the backends fill and the frame loop drains, plus the current pointer state.
#pragma once

#include "Engine2D/PointerEvent.h"

#include <vector>

namespace Engine2D {

class PointerInput {
public:
    // Main thread only: the window backend polls its events there and headless scripts run there. With
    // multi-touch off, a second finger is ignored while the first is down.
    void Push(const PointerEvent& event);
    // Hands the queued events over in arrival order and updates the pointer state.
    std::vector<PointerEvent> TakeAll();
    std::size_t Queued() const { return _queue.size(); }

    bool IsPressed() const { return _pressed; }
    bool MultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }
    Vector2 Position() const { return _position; }

private:
    std::vector<PointerEvent> _queue;
    Vector2 _position;
    bool _pressed = false;
    bool _multiTouch = true;
    // The pointer that owns the input while multi-touch is off; -1 for none.
    std::int32_t _owner = -1;
};

} // namespace Engine2D
