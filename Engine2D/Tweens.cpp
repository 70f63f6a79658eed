// Tween shortcuts for scene objects: moves, rotations, scales and any value of an object, each linked to
// the object's lifetime and started on the shared manager the frame loop runs.
#include "Engine2D/Tweens.h"

#include "Engine2D/TweenEngineHook.h"

namespace Engine2D {
namespace {

// The transform lives exactly as long as its object, so the object's link and identity cover both.
const GameObject& Owner(const Transform& transform) {
    return *transform.GetGameObject();
}

} // namespace

TweenManager& Tweens::Manager() {
    TweenEngineHook::EnsureSharedAttached();
    return TweenManager::Shared();
}

Tweens::Handle<Vector3> Tweens::Move(Transform& transform, Vector3 end, float duration) {
    return To<Vector3>(
        Owner(transform), [&transform] { return transform.Position(); },
        [&transform](const Vector3& p) { transform.SetPosition(p); }, end, duration);
}

Tweens::Handle<Vector3> Tweens::MoveLocal(Transform& transform, Vector3 end, float duration) {
    return To<Vector3>(
        Owner(transform), [&transform] { return transform.LocalPosition(); },
        [&transform](const Vector3& p) { transform.SetLocalPosition(p); }, end, duration);
}

Tweens::Handle<float> Tweens::MoveLocalX(Transform& transform, float end, float duration) {
    return To<float>(
        Owner(transform), [&transform] { return transform.LocalPosition().x; },
        [&transform](const float& x) {
            auto p = transform.LocalPosition();
            p.x = x;
            transform.SetLocalPosition(p);
        },
        end, duration);
}

Tweens::Handle<float> Tweens::MoveLocalY(Transform& transform, float end, float duration) {
    return To<float>(
        Owner(transform), [&transform] { return transform.LocalPosition().y; },
        [&transform](const float& y) {
            auto p = transform.LocalPosition();
            p.y = y;
            transform.SetLocalPosition(p);
        },
        end, duration);
}

Tweens::Handle<Vector3> Tweens::MoveBy(Transform& transform, Vector3 change, float duration) {
    auto tween = MoveLocal(transform, change, duration);
    tween->SetBlendable(true);
    return tween;
}

Tweens::Handle<float> Tweens::Rotate(Transform& transform, float endZ, float duration) {
    return To<float>(
        Owner(transform), [&transform] { return transform.EulerAngles().z; },
        [&transform](const float& z) {
            auto angles = transform.EulerAngles();
            angles.z = z;
            transform.SetEulerAngles(angles);
        },
        endZ, duration);
}

Tweens::Handle<float> Tweens::RotateLocal(Transform& transform, float endZ, float duration) {
    return To<float>(
        Owner(transform), [&transform] { return transform.LocalEulerAngles().z; },
        [&transform](const float& z) {
            auto angles = transform.LocalEulerAngles();
            angles.z = z;
            transform.SetLocalEulerAngles(angles);
        },
        endZ, duration);
}

Tweens::Handle<Vector3> Tweens::Scale(Transform& transform, Vector3 end, float duration) {
    return To<Vector3>(
        Owner(transform), [&transform] { return transform.LocalScale(); },
        [&transform](const Vector3& s) { transform.SetLocalScale(s); }, end, duration);
}

Tweens::Handle<Vector3> Tweens::Scale(Transform& transform, float end, float duration) {
    return Scale(transform, Vector3(end, end, end), duration);
}

Tweens::Handle<Vector3> Tweens::ScaleBy(Transform& transform, Vector3 change, float duration) {
    auto tween = Scale(transform, change, duration);
    tween->SetBlendable(true);
    return tween;
}

std::size_t Tweens::Kill(const GameObject& object, bool complete) {
    return TweenManager::Shared().KillTweensOf(&object, complete);
}

} // namespace Engine2D
