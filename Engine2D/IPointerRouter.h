// Decides who receives a pointer event: the UI first, then world colliders.
#pragma once

#include "Engine2D/PointerEvent.h"

namespace Engine2D {

class IPointerRouter {
public:
    virtual ~IPointerRouter() = default;
    virtual void Route(const PointerEvent& event) = 0;
};

} // namespace Engine2D
