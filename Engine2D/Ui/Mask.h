// Clips everything beneath its object to its rect, both for drawing and for the pointer.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/Ui/RectTransform.h"

#include <optional>

namespace Engine2D {

class Mask : public Component {
public:
    // The screen rect the enabled masks above `object` (its own included) leave visible; nothing when no
    // mask applies.
    static std::optional<Rect> ClipFor(const GameObject& object);
};

} // namespace Engine2D
