// The pointer event queue the backends fill and the frame loop drains, plus the current pointer state.
#pragma once

#include "Engine2D/PointerEvent.h"

#include <vector>

namespace Engine2D {

class PointerInput {
public:
    // Main thread only: the window backend polls its events there and headless scripts run there.
    void Push(const PointerEvent& event) { _queue.push_back(event); }
    // Hands the queued events over in arrival order and updates the pointer state.
    std::vector<PointerEvent> TakeAll();
    std::size_t Queued() const { return _queue.size(); }

    bool IsPressed() const { return _pressed; }
    Vector2 Position() const { return _position; }

private:
    std::vector<PointerEvent> _queue;
    Vector2 _position;
    bool _pressed = false;
};

} // namespace Engine2D
