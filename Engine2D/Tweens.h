// Tween shortcuts for scene objects: moves, rotations, scales and any value of an object, each linked to
// the object's lifetime and started on the shared manager the frame loop runs.
#pragma once

#include "Engine2D/GameObject.h"
#include "Engine2D/Transform.h"
#include "Engine2D/TweenManager.h"
#include "Engine2D/Vector3.h"

#include <memory>

namespace Engine2D {

class Tweens {
public:
    template <Tweenable T>
    using Handle = std::shared_ptr<TweenProperty<T>>;

    // World position.
    static Handle<Vector3> Move(Transform& transform, Vector3 end, float duration);
    static Handle<Vector3> MoveLocal(Transform& transform, Vector3 end, float duration);
    static Handle<float> MoveLocalX(Transform& transform, float end, float duration);
    // Adds `change` to the local position over time; blends with other moves of the object.
    static Handle<Vector3> MoveBy(Transform& transform, Vector3 change, float duration);
    // Local euler z in degrees, taken literally: from 350 to 0 turns back 350 degrees, not on by 10.
    static Handle<float> RotateLocal(Transform& transform, float endZ, float duration);
    // Local scale.
    static Handle<Vector3> Scale(Transform& transform, Vector3 end, float duration);
    static Handle<Vector3> Scale(Transform& transform, float end, float duration);
    // Adds `change` to the local scale over time; blends with other scale tweens of the object.
    static Handle<Vector3> ScaleBy(Transform& transform, Vector3 change, float duration);

    // Any value of `owner` (an alpha for a fade, a colour, a counter), linked to `owner`'s lifetime and
    // targeted at it, so KillTweensOf(&owner) stops it with the object's other tweens.
    template <Tweenable T>
    static Handle<T> To(const GameObject& owner, typename TweenProperty<T>::Getter getter,
                        typename TweenProperty<T>::Setter setter, T end, float duration) {
        auto tween = Manager().To<T>(std::move(getter), std::move(setter), end, duration);
        tween->SetLink(std::weak_ptr<const void>(owner.LifeToken())).SetTarget(&owner);
        return tween;
    }
    // Kills the tweens started here on `object` (and any other targeted at it).
    static std::size_t Kill(const GameObject& object, bool complete = false);

    // The shared manager, hooked into the current engine's frame: the place for tweens and sequences
    // that belong to no one object.
    static TweenManager& Manager();
};

} // namespace Engine2D
