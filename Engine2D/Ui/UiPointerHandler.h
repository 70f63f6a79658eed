// Implemented by UI components that react to the pointer. A press reaches the nearest object, from the
// topmost raycast target up, that has a handler; drags go to the nearest that takes drags.
#pragma once

#include "Engine2D/Vector2.h"

namespace Engine2D {

struct UiPointerEvent {
    // Screen pixels, origin top-left.
    Vector2 screen;
    // Movement since the previous event of this press.
    Vector2 delta;
    // Where the press began.
    Vector2 pressScreen;
};

class UiPointerHandler {
public:
    virtual ~UiPointerHandler() = default;
    virtual void OnPointerDown(const UiPointerEvent& /*event*/) {}
    // Every press ends with one OnPointerUp, also when a drag took the pointer away.
    virtual void OnPointerUp(const UiPointerEvent& /*event*/) {}
    // A release over the pressed object when no drag took the pointer away.
    virtual void OnPointerClick(const UiPointerEvent& /*event*/) {}
    virtual bool TakesDrag() const { return false; }
    virtual void OnBeginDrag(const UiPointerEvent& /*event*/) {}
    virtual void OnDrag(const UiPointerEvent& /*event*/) {}
    virtual void OnEndDrag(const UiPointerEvent& /*event*/) {}
};

} // namespace Engine2D
