// A box that catches presses in the world; it turns and scales with its object.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/Vector2.h"

namespace Engine2D {

class BoxCollider2D final : public Component {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size, Vector2 offset = {}) : _size(size), _offset(offset) {}

    // In the object's local units, centred on `offset`.
    Vector2 size() const { return _size; }
    void SetSize(Vector2 size) { _size = size; }
    Vector2 offset() const { return _offset; }
    void SetOffset(Vector2 offset) { _offset = offset; }

    // Whether a world point lies inside the box as the object is placed, turned and scaled now.
    bool OverlapPoint(Vector2 world) const;

protected:
    // Makes sure the pointer dispatcher exists, so a collider is touchable without further set-up.
    void Awake() override;

private:
    Vector2 _size{1.0F, 1.0F};
    Vector2 _offset;
};

} // namespace Engine2D
