// Position, rotation and scale of a scene object relative to its parent, and its place among siblings.
#pragma once

#include "Engine2D/Vector2.h"
#include "Engine2D/Vector3.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine2D {

class GameObject;

class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* GetGameObject() const { return _owner; }

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { Assign(_localPosition, position); }
    // Euler angles in degrees; a 2D scene rotates about z only, x and y are kept for callers that set them.
    Vector3 LocalEulerAngles() const { return _localEulerAngles; }
    void SetLocalEulerAngles(Vector3 angles) { Assign(_localEulerAngles, angles); }
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { Assign(_localScale, scale); }

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 angles);
    // World scale, ignoring the skew a rotated parent with unequal scale would add.
    Vector3 LossyScale() const;

    // Changes whenever this transform's world placement may have changed since it was last read, so a
    // reader that keeps something derived from it can tell when to derive it again.
    std::uint32_t WorldVersion() const { return _worldVersion; }

    // Maps a point between this transform's local space and the world.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const { return _parent; }
    Transform* Root();
    // Moves under `parent` (nullptr: to the scene root) as its last child; with worldPositionStays the
    // object keeps where it is on screen, otherwise its local values stay. Throws std::invalid_argument
    // when `parent` is this transform or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;

    std::size_t ChildCount() const { return _children.size(); }
    // Throws std::out_of_range for an index past the last child.
    Transform* GetChild(std::size_t index) const;
    const std::vector<Transform*>& Children() const { return _children; }
    // A direct child by name, or a path of names separated by '/'; nullptr when there is none.
    Transform* Find(std::string_view path) const;

    std::size_t GetSiblingIndex() const;
    // Indexes past the end clamp to the last place.
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class GameObject;
    friend class SceneGraph;
    explicit Transform(GameObject& owner) : _owner(&owner) {}
    std::vector<Transform*>& Siblings() const;
    // Sets a local value; the world map of this subtree goes stale only when the value really changes.
    void Assign(Vector3& field, Vector3 value);
    // A stale transform has only stale descendants, so marking stops at the first one already stale.
    void InvalidateWorld();
    void RefreshWorld() const;

    GameObject* _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vector3 _localPosition;
    Vector3 _localEulerAngles;
    Vector3 _localScale = Vector3::One();
    // The map to world space, kept while neither this transform nor an ancestor changes.
    mutable std::array<float, 8> _world{};
    mutable bool _worldStale = true;
    // Counts the turns from fresh to stale: a fresh transform has fresh ancestors, so every change
    // that reaches one it made fresh makes such a turn.
    std::uint32_t _worldVersion = 0;
};

} // namespace Engine2D
