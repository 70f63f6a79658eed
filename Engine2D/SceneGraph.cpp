// Object lifetime and the per-frame calls: creation, activity, Start/Update/LateUpdate, destruction.
#include "Engine2D/SceneGraph.h"

#include "Engine2D/Log.h"

#include <algorithm>
#include <exception>

namespace Engine2D {

namespace {

// Creates objects, lists their components by slot, and runs their callbacks behind guards that log
// an exception instead of passing it on. Changes of activity lead to Awake, OnEnable and
// OnDisable; RunUpdate adds Start and Update, and RunLateUpdate serves components already started.
// Destroy only marks and queues, while DestroyPending notifies and frees. Freed components leave
// nulls in the lists so that indices hold during a pass. Compact later closes the gaps and shifts
// the entries, so DestroyPending belongs between passes, not inside one.
void LogFailure(const Component& component, const char* what, const char* why) {
    Log::Error(std::string(what) + " of '" + component.GetGameObject()->Name() + "' failed: " + why);
}

} // namespace

// Guards a single callback, so the caller's bookkeeping after it still runs when the callback
// throws.
template <class Call>
void SceneGraph::Guard(Component& component, const char* what, Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        LogFailure(component, what, e.what());
    } catch (...) {
        LogFailure(component, what, "unknown exception");
    }
}

// Calls `call` on each behaviour listed when the pass starts. One guard spans the pass rather than one
// per call; a call that throws is logged and the pass goes on with the next behaviour.
template <class Call>
void SceneGraph::GuardEach(const std::vector<Component*>& list, const char* what, Call&& call) {
    // With the count fixed here, behaviours registered during the pass wait for the next one.
    // Access is by index because the list may reallocate as it grows.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* current = nullptr;
        // A throw leaves the inner loop with `i` on the failing entry, and the outer increment
        // steps past it: if entry 2 of 5 throws, the pass resumes at 3. After a normal end `i`
        // equals the count and both loops stop.
        try {
            for (; i < count; ++i) {
                current = list[i];
                if (current != nullptr) {
                    call(*current, i);
                }
            }
        } catch (const std::exception& e) {
            LogFailure(*current, what, e.what());
        } catch (...) {
            LogFailure(*current, what, "unknown exception");
        }
    }
}

SceneGraph::~SceneGraph() {
    DestroyAll();
}

void SceneGraph::DestroyAll() {
    // Objects that OnDestroy creates are destroyed too; a few passes bound an OnDestroy that always does.
    constexpr int Passes = 8;
    for (int pass = 0; pass < Passes && !_roots.empty(); ++pass) {
        for (Transform* root : std::vector<Transform*>(_roots)) {
            Destroy(root->GetGameObject());
        }
        DestroyPending();
    }
}

GameObject* SceneGraph::CreateObject(std::string name, Transform* parent) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* raw = object.get();
    // _objects is the owner; the other lists hold raw pointers that Release has to clear.
    _objects.emplace(raw, std::move(object));
    raw->_orderSlot = _creationOrder.size();
    _creationOrder.push_back(raw);
    _roots.push_back(&raw->_transform);
    if (parent != nullptr) {
        raw->_transform.SetParent(parent, false);
    }
    return raw;
}

void SceneGraph::Register(Component& component) {
    component._slot = _components.size();
    _components.push_back(&component);
    // Even a component without Update is listed here, because RunUpdate is also what calls Start;
    // it is unlisted afterwards.
    component._updateSlot = _updating.size();
    _updating.push_back(&component);
    _waitingStart.push_back(&component);
    if (component._definesLateUpdate) {
        component._lateUpdateSlot = _lateUpdating.size();
        _lateUpdating.push_back(&component);
    }
    // This comes last because it may run Awake and OnEnable at once, and those callbacks can add
    // components or change this one, so its slots must already be set.
    RefreshComponent(component);
}

// Nulls the entry instead of erasing it, so a running pass and the slots of other components stay
// valid. Resetting the slot makes a second call harmless, as when Release follows an unlisting in
// RunUpdate.
void SceneGraph::Unlist(std::vector<Component*>& list, std::size_t& slot) {
    if (slot != Component::NotListed) {
        list[slot] = nullptr;
        slot = Component::NotListed;
        _compactPending = true;
    }
}

void SceneGraph::RefreshActivity(GameObject& object) {
    const Transform* parent = object._transform.Parent();
    const bool active =
        object._activeSelf && (parent == nullptr || parent->GetGameObject()->_activeInHierarchy);
    // Children depend only on this flag and their own, so an unchanged result ends the recursion
    // here.
    if (active == object._activeInHierarchy) {
        return;
    }
    object._activeInHierarchy = active;
    // Copies: a callback may add components or children.
    const auto components = object._components.size();
    // Components added by a callback lie past the saved count; Register refreshes those itself.
    for (std::size_t i = 0; i < components; ++i) {
        RefreshComponent(*object._components[i]);
    }
    for (Transform* child : std::vector<Transform*>(object._transform.Children())) {
        RefreshActivity(*child->GetGameObject());
    }
}

void SceneGraph::RefreshComponent(Component& component) {
    GameObject& object = *component._gameObject;
    if (object._activeInHierarchy && !component._awoken) {
        // Set before the call, so a refresh triggered from inside Awake does not run it again.
        // Awake needs an active object but not an enabled component.
        component._awoken = true;
        Guard(component, "Awake", [&] { component.Awake(); });
    }
    // Worked out after Awake, which may have changed either flag.
    const bool wanted = component._enabled && object._activeInHierarchy;
    // _enableNotified holds what the component was last told, so OnEnable and OnDisable strictly
    // alternate.
    if (wanted && !component._enableNotified) {
        component._enableNotified = true;
        Guard(component, "OnEnable", [&] { component.OnEnable(); });
    } else if (!wanted && component._enableNotified) {
        component._enableNotified = false;
        Guard(component, "OnDisable", [&] { component.OnDisable(); });
    }
    // Disabling just the component leaves its routines running; they stop when the object is
    // inactive.
    if (!object._activeInHierarchy) {
        _scheduler->StopAll(&component);
    }
}

void SceneGraph::Destroy(GameObject* object) {
    if (object == nullptr || object->_destroying) {
        return;
    }
    std::vector<GameObject*> subtree;
    CollectSubtree(*object, subtree);
    // Marking the whole subtree makes a later Destroy of a descendant return early, since it goes
    // with this object.
    for (GameObject* each : subtree) {
        each->_destroying = true;
    }
    _pendingDestroy.push_back(object->Handle());
}

void SceneGraph::DontDestroyOnLoad(GameObject* object) {
    if (object != nullptr) {
        // The mark goes on the root because DestroyAllButSurvivors looks only at roots.
        object->_transform.Root()->GetGameObject()->_survivesLoad = true;
    }
}

GameObject* SceneGraph::Find(std::string_view name) const {
    // Entries are null between release and compaction. An object marked by Destroy can still be
    // found until it is released.
    for (GameObject* object : _creationOrder) {
        if (object != nullptr && object->_activeInHierarchy && object->_name == name) {
            return object;
        }
    }
    return nullptr;
}

GameObject* SceneGraph::FindWithTag(std::string_view tag) const {
    for (GameObject* object : _creationOrder) {
        if (object != nullptr && object->_activeInHierarchy && object->_tag == tag) {
            return object;
        }
    }
    return nullptr;
}

std::vector<GameObject*> SceneGraph::FindGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> found;
    for (GameObject* object : _creationOrder) {
        if (object != nullptr && object->_activeInHierarchy && object->_tag == tag) {
            found.push_back(object);
        }
    }
    return found;
}

void SceneGraph::RunUpdate() {
    const std::int64_t frame = _time->FrameCount();
    bool started = false;
    GuardEach(_updating, "Update", [&](Component& component, std::size_t i) {
        // _enableNotified is "enabled and active" kept on the component, so no hop to its object.
        if (!component._enableNotified) {
            return;
        }
        if (!component._started) {
            // A component never starts in the frame that created it: one made in frame 7 starts in
            // frame 8 at the earliest.
            if (component._createdFrame >= frame) {
                return;
            }
            // Set before the call, so a Start that throws is not repeated; the component goes on
            // to Update as usual.
            component._started = true;
            started = true;
            Guard(component, "Start", [&] { component.Start(); });
            // Start may have destroyed it, and one without Update has nothing left here.
            if (_updating[i] == nullptr) {
                return;
            }
            if (!component._definesUpdate) {
                Unlist(_updating, component._updateSlot);
                return;
            }
            // Start may have disabled the component or its object, and then Update has to wait.
            if (!component._enableNotified) {
                return;
            }
        }
        component.Update();
    });
    if (started) {
        // Swept once after the pass, and only if something started, instead of searching the list
        // at each Start.
        std::erase_if(_waitingStart, [](const Component* c) { return c->_started; });
    }
}

void SceneGraph::RunLateUpdate() {
    GuardEach(_lateUpdating, "LateUpdate", [](Component& component, std::size_t) {
        // A component enabled during this frame but not yet started gets no LateUpdate before its
        // Start.
        if (component._started && component._enableNotified) {
            component.LateUpdate();
        }
    });
}

bool SceneGraph::HasPendingStart() const {
    // Inactive or disabled components are left out, so they do not force frames to run while they
    // wait.
    return std::any_of(_waitingStart.begin(), _waitingStart.end(),
                       [](const Component* c) { return !c->_started && c->IsActiveAndEnabled(); });
}

void SceneGraph::DestroyPending() {
    while (!_pendingDestroy.empty()) {
        // The queue is taken out before iterating because OnDestroy may call Destroy and append to
        // it; the outer loop repeats until nothing new was queued.
        const std::vector<ObjectHandle> batch = std::exchange(_pendingDestroy, {});
        for (const ObjectHandle& handle : batch) {
            // An earlier entry may have freed this object along with its own subtree, so the
            // handle is asked again.
            if (GameObject* object = handle.Get()) {
                DestroyNow(*object);
            }
        }
    }
    // Waits until all releases are done, as Release finds its entries by slot.
    if (_compactPending) {
        Compact();
    }
}

void SceneGraph::Compact() {
    // Erasing keeps the order, so calls and searches still follow creation order. The slots must
    // then be renumbered: in [A, null, C], C moves from slot 2 to slot 1.
    std::erase(_components, nullptr);
    std::erase(_updating, nullptr);
    std::erase(_lateUpdating, nullptr);
    std::erase(_creationOrder, nullptr);
    for (std::size_t i = 0; i < _components.size(); ++i) {
        _components[i]->_slot = i;
    }
    for (std::size_t i = 0; i < _updating.size(); ++i) {
        _updating[i]->_updateSlot = i;
    }
    for (std::size_t i = 0; i < _lateUpdating.size(); ++i) {
        _lateUpdating[i]->_lateUpdateSlot = i;
    }
    for (std::size_t i = 0; i < _creationOrder.size(); ++i) {
        _creationOrder[i]->_orderSlot = i;
    }
    _compactPending = false;
}

void SceneGraph::DestroyAllButSurvivors() {
    for (Transform* root : std::vector<Transform*>(_roots)) {
        if (!root->GetGameObject()->_survivesLoad) {
            Destroy(root->GetGameObject());
        }
    }
    DestroyPending();
}

void SceneGraph::CollectSubtree(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object._transform.Children()) {
        CollectSubtree(*child->GetGameObject(), out);
    }
}

void SceneGraph::DestroyNow(GameObject& object) {
    // The object leaves its sibling list while its parent link still stands; then the link is cut,
    // so callbacks see it as detached.
    std::erase(object._transform.Siblings(), &object._transform);
    object._transform._parent = nullptr;
    object._transform.InvalidateWorld();
    std::vector<GameObject*> subtree;
    // Parents hear first, while their children still exist. OnDestroy may add children or components
    // to a dying object: they go with it, and hear too in another pass.
    for (bool notified = true; notified;) {
        notified = false;
        subtree.clear();
        CollectSubtree(object, subtree);
        for (GameObject* each : subtree) {
            each->_destroying = true;
            // The size is read again each time, so components added by OnDestroy are reached too.
            for (std::size_t i = 0; i < each->_components.size(); ++i) {
                // NotifyDestroy stands on the left so that short-circuiting cannot skip it. The
                // passes end with one that notifies nobody, which leaves `subtree` complete for
                // the release.
                notified = NotifyDestroy(*each->_components[i]) || notified;
            }
        }
    }
    // Parents precede children in the list, so walking it backwards frees children first: [P, A,
    // A1, B] is released as B, A1, A, P.
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        Release(**it);
    }
}

bool SceneGraph::NotifyDestroy(Component& component) {
    if (component._destroyNotified) {
        return false;
    }
    component._destroyNotified = true;
    if (component._enableNotified) {
        component._enableNotified = false;
        Guard(component, "OnDisable", [&] { component.OnDisable(); });
    }
    // A component whose object was never active has had no Awake and so gets no OnDestroy.
    if (component._awoken) {
        Guard(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
    return true;
}

void SceneGraph::Release(GameObject& object) {
    for (const auto& component : object._components) {
        // Routines and delayed calls are keyed by the component's address and must be gone before
        // it is freed.
        _scheduler->StopAll(component.get());
        _scheduler->Delayed().CancelAll(component.get());
        _components[component->_slot] = nullptr;
        // Started components are removed from _waitingStart by the sweep in RunUpdate, so only the
        // others need the search.
        if (!component->_started) {
            std::erase(_waitingStart, component.get());
        }
        Unlist(_updating, component->_updateSlot);
        Unlist(_lateUpdating, component->_lateUpdateSlot);
    }
    _creationOrder[object._orderSlot] = nullptr;
    _compactPending = true;
    // Has to be last: dropping the owning pointer frees the object whose components and slot were
    // used above.
    _objects.erase(&object);
}

} // namespace Engine2D
