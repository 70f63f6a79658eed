// Component state and its routines and delayed calls, which go through the scene's scheduler.
#include "Engine2D/Component.h"

#include "Engine2D/GameObject.h"
#include "Engine2D/Log.h"
#include "Engine2D/SceneGraph.h"

namespace Engine2D {

// Forwards a component's enable changes, routines and delayed calls to the scene graph and
// scheduler reached through its object. The component's own address is the owner key under which
// its work is filed and later cancelled. With no object attached, starting work is refused with a
// warning, stops and cancels do nothing, and queries answer false or null.
void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    // Stored before the graph is told, so the refresh sees the new state; without an object only
    // the flag changes.
    _enabled = enabled;
    if (_gameObject != nullptr) {
        _gameObject->Graph().RefreshComponent(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _gameObject != nullptr && _gameObject->ActiveInHierarchy();
}

// Dereferences the object unchecked, so each caller tests _gameObject first.
Scheduler& Component::GetScheduler() const {
    return _gameObject->Graph().GetScheduler();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_gameObject == nullptr || !_gameObject->ActiveInHierarchy() || _gameObject->IsDestroying()) {
        Log::Warning("Routine not started: object '" + (_gameObject ? _gameObject->Name() : std::string()) +
                     "' is inactive or being destroyed");
        return {};
    }
    return GetScheduler().Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (_gameObject != nullptr) {
        GetScheduler().Stop(handle);
    }
}

void Component::StopAllRoutines() {
    if (_gameObject != nullptr) {
        GetScheduler().StopAll(this);
    }
}

void Component::Invoke(std::string name, float delaySeconds, std::function<void()> call) {
    // Unlike StartRoutine, this accepts an inactive object: only a missing one or one being
    // destroyed is turned away.
    if (_gameObject == nullptr || _gameObject->IsDestroying()) {
        Log::Warning("Delayed call '" + name + "' not scheduled: its object is gone or being destroyed");
        return;
    }
    GetScheduler().Delayed().Invoke(this, std::move(name), delaySeconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) {
    if (_gameObject != nullptr) {
        GetScheduler().Delayed().Cancel(this, name);
    }
}

void Component::CancelInvoke() {
    if (_gameObject != nullptr) {
        GetScheduler().Delayed().CancelAll(this);
    }
}

bool Component::IsInvoking(std::string_view name) const {
    return _gameObject != nullptr && GetScheduler().Delayed().IsInvoking(this, name);
}

std::shared_ptr<const void> Component::LifeToken() const {
    return _gameObject != nullptr ? _gameObject->LifeToken() : nullptr;
}

} // namespace Engine2D
