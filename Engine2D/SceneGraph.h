// Owns every scene object, runs their per-frame calls and carries out deferred destruction.
#pragma once

#include "Engine2D/GameObject.h"
#include "Engine2D/Scheduler.h"
#include "Engine2D/Time.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine2D {

class SceneGraph {
public:
    SceneGraph(const Time& time, Scheduler& scheduler) : _time(&time), _scheduler(&scheduler) {}
    // Destroys every object, running their OnDestroy.
    ~SceneGraph();
    SceneGraph(const SceneGraph&) = delete;
    SceneGraph& operator=(const SceneGraph&) = delete;

    GameObject* CreateObject(std::string name = "GameObject", Transform* parent = nullptr);
    // Marks `object` and its children for destruction at the end of the frame; nullptr is ignored.
    void Destroy(GameObject* object);
    // Keeps `object`'s whole tree (from its root) through scene loads.
    void DontDestroyOnLoad(GameObject* object);

    // Active objects only, in creation order.
    GameObject* Find(std::string_view name) const;
    GameObject* FindWithTag(std::string_view tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Component* component : _components) {
            if (component == nullptr ||
                (!includeInactive && !component->GetGameObject()->ActiveInHierarchy())) {
                continue;
            }
            if (auto* found = ComponentAs<T>(component)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* component : _components) {
            if (component != nullptr &&
                (includeInactive || component->GetGameObject()->ActiveInHierarchy())) {
                if (auto* match = ComponentAs<T>(component)) {
                    found.push_back(match);
                }
            }
        }
        return found;
    }

    const std::vector<Transform*>& Roots() const { return _roots; }
    std::size_t ObjectCount() const { return _objects.size(); }
    const Time& GetTime() const { return *_time; }
    Scheduler& GetScheduler() const { return *_scheduler; }

    // Frame loop steps.
    void RunUpdate();
    void RunLateUpdate();
    // Destroys everything marked so far, and whatever OnDestroy marks in turn.
    void DestroyPending();
    // Destroys every object at once, survivors included (engine shutdown).
    void DestroyAll();
    // Destroys at once every object not kept through scene loads (the scene manager's load step).
    void DestroyAllButSurvivors();
    // A component waits for its Start: the next frame must run even if nothing else is due.
    bool HasPendingStart() const;

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    void Register(Component& component);
    void RefreshActivity(GameObject& object);
    void RefreshComponent(Component& component);
    void DestroyNow(GameObject& object);
    bool NotifyDestroy(Component& component);
    void CollectSubtree(GameObject& object, std::vector<GameObject*>& out);
    void Release(GameObject& object);
    void Unlist(std::vector<Component*>& list, std::size_t& slot);
    void Compact();
    template <class Call>
    void Guard(Component& component, const char* what, Call&& call);
    template <class Call>
    void GuardEach(const std::vector<Component*>& list, const char* what, Call&& call);

    const Time* _time;
    Scheduler* _scheduler;
    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> _objects;
    std::vector<GameObject*> _creationOrder;
    std::vector<Transform*> _roots;
    // Behaviours in creation order; destroyed ones leave a null until the next compaction.
    std::vector<Component*> _components;
    // The same order, cut to what each frame step calls: those that define Update or still wait for
    // their Start, and those that define LateUpdate. Most behaviours define neither.
    std::vector<Component*> _updating;
    std::vector<Component*> _lateUpdating;
    // Those not started yet, for the jump-ahead's question whether the next frame must run.
    std::vector<Component*> _waitingStart;
    std::vector<ObjectHandle> _pendingDestroy;
    bool _compactPending = false;
};

} // namespace Engine2D
