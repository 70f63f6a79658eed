// The base of every behaviour on a scene object: lifecycle calls, enable state, routines and delayed calls.
#pragma once

#include "Engine2D/Routine.h"
#include "Engine2D/Scheduler.h"
#include "Engine2D/WeakRef.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

namespace Engine2D {

class GameObject;
class Transform;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Null only inside the constructor: set up in Awake, where the object is known.
    GameObject* GetGameObject() const { return _gameObject; }
    Transform* GetTransform() const;
    template <class T>
    T* GetComponent() const;

    bool Enabled() const { return _enabled; }
    // Runs OnEnable / OnDisable when the change matters (object active); Update runs only when enabled.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs `routine` at once up to its first wait, then in each frame's routine step while this
    // object stays alive and active. On an inactive object it is not started: a warning and an invalid
    // handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Delayed calls by name in game time; cancelled when this component is destroyed.
    void Invoke(std::string name, float delaySeconds, std::function<void()> call);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;

    std::shared_ptr<const void> LifeToken() const;

protected:
    // Once, when the object is first active (at AddComponent for an active object).
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, in the first frame after creation in which the component is enabled, before its Update.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // When the object is destroyed (end of frame, scene load, engine shutdown), if Awake ran.
    virtual void OnDestroy() {}

private:
    friend class SceneGraph;
    friend class GameObject;
    Scheduler& GetScheduler() const;

    GameObject* _gameObject = nullptr;
    std::int64_t _createdFrame = 0;
    // Where this component sits in the graph's behaviour list, and in its per-frame lists (NotListed
    // when it is on none).
    static constexpr std::size_t NotListed = static_cast<std::size_t>(-1);
    std::size_t _slot = 0;
    std::size_t _updateSlot = NotListed;
    std::size_t _lateUpdateSlot = NotListed;
    // Whether the class overrides Update / LateUpdate: the frame loop calls only those that do.
    bool _definesUpdate = true;
    bool _definesLateUpdate = true;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableNotified = false;
    bool _destroyNotified = false;
};

// `component` as a T, or null. A final T is told by its exact type, a few instructions, where
// dynamic_cast walks the class tree of every component it is asked about.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
        return component != nullptr && typeid(*component) == typeid(T) ? static_cast<T*>(component) : nullptr;
    } else {
        return dynamic_cast<T*>(component);
    }
}

} // namespace Engine2D

// Component::GetComponent and GetTransform need the whole GameObject; their definitions live there.
#include "Engine2D/GameObject.h"
