// A non-owning reference to a scene object or component that reads as null once the object is destroyed,
// so a callback that outlives its target does nothing instead of touching freed memory.
#pragma once

#include <memory>

namespace Engine2D {

class GameObject;

template <class T>
class WeakRef {
public:
    WeakRef() = default;
    // T is GameObject or a component type; both expose the life token of their object.
    explicit WeakRef(T* target) : _target(target) {
        if (target != nullptr) {
            _alive = target->LifeToken();
        }
    }

    T* Get() const { return _alive.expired() ? nullptr : _target; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Expired() const { return Get() == nullptr; }

private:
    std::weak_ptr<const void> _alive;
    T* _target = nullptr;
};

using ObjectHandle = WeakRef<GameObject>;

} // namespace Engine2D
