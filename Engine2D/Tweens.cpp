// Tween shortcuts for scene objects: moves, rotations, scales and any value of an object, each linked to
// the object's lifetime and started on the shared manager the frame loop runs.
#include "Engine2D/Tweens.h"

#include "Engine2D/TweenEngineHook.h"

namespace Engine2D {
namespace {

using Read = Vector3 (Transform::*)() const;
using Write = void (Transform::*)(Vector3);

// The transform lives exactly as long as its object, so the object's link and identity cover both.
Tweens::Handle<Vector3> Whole(Transform& transform, Read read, Write write, Vector3 end, float duration) {
    return Tweens::To<Vector3>(
        *transform.GetGameObject(), [&transform, read] { return (transform.*read)(); },
        [&transform, write](const Vector3& value) { (transform.*write)(value); }, end, duration);
}

// One component of a vector property; the others keep whatever they are when each frame is written.
Tweens::Handle<float> Axis(Transform& transform, Read read, Write write, float Vector3::*axis, float end,
                           float duration) {
    return Tweens::To<float>(
        *transform.GetGameObject(), [&transform, read, axis] { return (transform.*read)().*axis; },
        [&transform, read, write, axis](const float& value) {
            Vector3 vector = (transform.*read)();
            vector.*axis = value;
            (transform.*write)(vector);
        },
        end, duration);
}

} // namespace

TweenManager& Tweens::Manager() {
    TweenEngineHook::EnsureSharedAttached();
    return TweenManager::Shared();
}

Tweens::Handle<Vector3> Tweens::Move(Transform& transform, Vector3 end, float duration) {
    return Whole(transform, &Transform::Position, &Transform::SetPosition, end, duration);
}

Tweens::Handle<Vector3> Tweens::MoveLocal(Transform& transform, Vector3 end, float duration) {
    return Whole(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, end, duration);
}

Tweens::Handle<float> Tweens::MoveLocalX(Transform& transform, float end, float duration) {
    return Axis(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::x, end,
                duration);
}

Tweens::Handle<Vector3> Tweens::MoveBy(Transform& transform, Vector3 change, float duration) {
    auto tween = MoveLocal(transform, change, duration);
    tween->SetBlendable(true);
    return tween;
}

Tweens::Handle<float> Tweens::RotateLocal(Transform& transform, float endZ, float duration) {
    return Axis(transform, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, &Vector3::z, endZ,
                duration);
}

Tweens::Handle<Vector3> Tweens::Scale(Transform& transform, Vector3 end, float duration) {
    return Whole(transform, &Transform::LocalScale, &Transform::SetLocalScale, end, duration);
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
