// A scene object: name, tag, layer, active flag, a transform and the components that give it behaviour.
// Owned by its SceneGraph; everyone else holds raw pointers or, across frames, a WeakRef.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/Transform.h"
#include "Engine2D/WeakRef.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine2D {

class SceneGraph;

class GameObject {
public:
    static constexpr std::int32_t LayerCount = 32;

    // Shortcuts for the owning scene graph's Destroy and DontDestroyOnLoad; nullptr is ignored.
    static void Destroy(GameObject* object);
    static void DontDestroyOnLoad(GameObject* object);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    std::int32_t Layer() const { return _layer; }
    // Throws std::invalid_argument outside 0..31.
    void SetLayer(std::int32_t layer);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    // Deactivating disables every component below and stops their routines; delayed calls stay pending.
    void SetActive(bool active);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    SceneGraph& Graph() const { return *_graph; }
    // Destroy has been called on this object or an ancestor; it goes at the end of the frame.
    bool IsDestroying() const { return _destroying; }
    bool SurvivesSceneLoad() const { return _survivesLoad; }

    // Constructs T, attaches it, and (when the object is active) runs its Awake and OnEnable at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Engine2D::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        raw->_definesUpdate = !InheritsUpdate<T>();
        raw->_definesLateUpdate = !InheritsLateUpdate<T>();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = ComponentAs<T>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : _components) {
            if (auto* match = ComponentAs<T>(component.get())) {
                found.push_back(match);
            }
        }
        return found;
    }
    // This object first, then its children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (auto* found = GetComponent<T>()) {
            return found;
        }
        for (const Transform* child : _transform.Children()) {
            if (auto* found = child->GetGameObject()->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    ObjectHandle Handle() { return ObjectHandle(this); }
    std::shared_ptr<const void> LifeToken() const { return _alive; }

private:
    friend class SceneGraph;
    GameObject(SceneGraph& graph, std::string name);
    void Attach(std::unique_ptr<Component> component);
    // `&T::Update` still names Component's own member exactly when no class between overrides it (an
    // override, public or not, makes the name mean another member or one this friend cannot reach).
    template <class T>
    static constexpr bool InheritsUpdate() {
        return requires {
            { &T::Update } -> std::same_as<void (Component::*)()>;
        };
    }
    template <class T>
    static constexpr bool InheritsLateUpdate() {
        return requires {
            { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
        };
    }

    SceneGraph* _graph;
    std::string _name;
    std::string _tag = "Untagged";
    std::int32_t _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _destroying = false;
    bool _survivesLoad = false;
    // Where this object sits in the graph's creation order.
    std::size_t _orderSlot = 0;
    Transform _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const void> _alive = std::make_shared<char>(0);
};

inline Transform* Component::GetTransform() const {
    return _gameObject != nullptr ? &_gameObject->GetTransform() : nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return _gameObject != nullptr ? _gameObject->GetComponent<T>() : nullptr;
}

} // namespace Engine2D
