// Point tests against a box that turns and scales with its object.
#include "Engine2D/BoxCollider2D.h"

#include "Engine2D/Transform.h"

#include <cmath>

namespace Engine2D {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    const Transform& t = *GetTransform();
    const Vector3 scale = t.LossyScale();
    // A flattened object covers no area; its inverse would send every point to the centre.
    if (scale.x == 0.0F || scale.y == 0.0F) {
        return false;
    }
    const Vector2 local = t.InverseTransformPoint(Vector3(world.x, world.y, t.Position().z)).XY() - _offset;
    return std::abs(local.x) <= std::abs(_size.x) * 0.5F && std::abs(local.y) <= std::abs(_size.y) * 0.5F;
}

} // namespace Engine2D
