// Implemented by components that react to presses on their object's collider. The pointer reaches them
// only when no UI lies under it; the position is in world units of the camera that took the press.
#pragma once

#include "Engine2D/Vector2.h"

namespace Engine2D {

struct ColliderPointer {
    Vector2 world;
    Vector2 screen;
};

class ColliderPointerHandler {
public:
    virtual ~ColliderPointerHandler() = default;
    virtual void OnMouseDown(const ColliderPointer& /*pointer*/) {}
    // Each move while the press that started on this collider lasts, wherever the pointer is.
    virtual void OnMouseDrag(const ColliderPointer& /*pointer*/) {}
    virtual void OnMouseUp(const ColliderPointer& /*pointer*/) {}
    // A release over the same collider that took the press.
    virtual void OnMouseUpAsButton(const ColliderPointer& /*pointer*/) {}
};

} // namespace Engine2D
