// Press, drag and release on the UI.
#include "Engine2D/Ui/UiPointerSession.h"

#include "Engine2D/Log.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Ui/Graphic.h"
#include "Engine2D/Ui/UiRaycaster.h"

#include <exception>

namespace Engine2D {

namespace {

// Turns raw press, move and release events into handler calls for one press at a time. Press()
// fixes the press and drag targets, Move() may turn the press into a drag, and Release() ends it
// and decides on the click. Targets are held as weak handles and looked up again for each
// notification, so one destroyed midway is skipped.
std::vector<UiPointerHandler*> HandlersOn(GameObject& object) {
    std::vector<UiPointerHandler*> found;
    for (const auto& component : object.Components()) {
        if (auto* handler = dynamic_cast<UiPointerHandler*>(component.get());
            handler && component->Enabled()) {
            found.push_back(handler);
        }
    }
    return found;
}

// The nearest object from `start` up with a handler that `accepts`.
GameObject* FindUp(GameObject& start, bool (*accepts)(const UiPointerHandler&)) {
    for (Transform* t = &start.GetTransform(); t != nullptr; t = t->Parent()) {
        for (UiPointerHandler* handler : HandlersOn(*t->GetGameObject())) {
            if (accepts(*handler)) {
                return t->GetGameObject();
            }
        }
    }
    return nullptr;
}

// A handler that throws is logged; the press stays with the UI so it cannot fall through to the world.
template <class Call>
void Notify(const ObjectHandle& target, Call&& call) {
    GameObject* object = target.Get();
    if (object == nullptr) {
        return;
    }
    for (UiPointerHandler* handler : HandlersOn(*object)) {
        // The try sits inside the loop so that one failing handler does not keep the others on the
        // object from being called.
        try {
            call(*handler);
        } catch (const std::exception& e) {
            Log::Error(std::string("UI pointer handler failed: ") + e.what());
        }
    }
}

} // namespace

bool UiPointerSession::Route(const SceneGraph& scene, const PointerEvent& event) {
    switch (event.phase) {
    case PointerPhase::Press:
        // A second press first ends the running one, so its targets still get their closing calls.
        if (_active) {
            Release(scene, event);
        }
        Press(scene, event);
        return _active;
    case PointerPhase::Move:
        if (_active) {
            Move(event);
        }
        return _active;
    case PointerPhase::Release:
        if (!_active) {
            return false;
        }
        // Release() clears _active, hence the fixed true: the event still belonged to the UI.
        Release(scene, event);
        return true;
    }
    return false;
}

UiPointerEvent UiPointerSession::MakeEvent(Vector2 screen) {
    // The delta must be taken before _lastScreen moves on, so call this once per event. From (10,
    // 10) to (14, 9) it is (4, -1).
    UiPointerEvent made{screen, screen - _lastScreen, _pressScreen};
    _lastScreen = screen;
    return made;
}

void UiPointerSession::Press(const SceneGraph& scene, const PointerEvent& event) {
    Graphic* hit = UiRaycaster::Raycast(scene, event.screenPosition);
    if (hit == nullptr) {
        return;
    }
    GameObject& from = *hit->GetGameObject();
    // Set even if no handler is found below: a plain raycast target still keeps the press from the
    // world.
    _active = true;
    _dragging = false;
    _pressCancelled = false;
    // Setting _lastScreen first gives the down event a zero delta.
    _pressScreen = _lastScreen = event.screenPosition;
    _pressTarget = ObjectHandle(FindUp(from, [](const UiPointerHandler&) { return true; }));
    // Searched separately, since a button may take the press while an area around it takes the
    // drag.
    _dragTarget = ObjectHandle(FindUp(from, [](const UiPointerHandler& h) { return h.TakesDrag(); }));
    const UiPointerEvent down = MakeEvent(event.screenPosition);
    Notify(_pressTarget, [&](UiPointerHandler& h) { h.OnPointerDown(down); });
}

void UiPointerSession::Move(const PointerEvent& event) {
    const UiPointerEvent moved = MakeEvent(event.screenPosition);
    // Measured from where the press began, not per step. Moving by (6, 8) is exactly 10 and stays
    // a press; (8, 8) is about 11.3 and drags. Without a drag target the press can still click at
    // any distance.
    if (!_dragging && _dragTarget && Vector2::Distance(_pressScreen, moved.screen) > DragThreshold) {
        _dragging = true;
        Notify(_dragTarget, [&](UiPointerHandler& h) { h.OnBeginDrag(moved); });
        // The drag takes the pointer from a button pressed inside the scroll area: it will not click.
        if (_pressTarget.Get() != _dragTarget.Get()) {
            _pressCancelled = true;
            Notify(_pressTarget, [&](UiPointerHandler& h) { h.OnPointerUp(moved); });
        }
    }
    // The move that starts a drag also delivers its first OnDrag.
    if (_dragging) {
        Notify(_dragTarget, [&](UiPointerHandler& h) { h.OnDrag(moved); });
    }
}

void UiPointerSession::Release(const SceneGraph& scene, const PointerEvent& event) {
    const UiPointerEvent up = MakeEvent(event.screenPosition);
    _active = false;
    if (_dragging) {
        Notify(_dragTarget, [&](UiPointerHandler& h) { h.OnEndDrag(up); });
    }
    // The press target already had its OnPointerUp in Move().
    if (_pressCancelled) {
        return;
    }
    Notify(_pressTarget, [&](UiPointerHandler& h) { h.OnPointerUp(up); });
    // Looked up after OnPointerUp, whose handler may have destroyed the object.
    GameObject* pressed = _pressTarget.Get();
    Graphic* over = UiRaycaster::Raycast(scene, event.screenPosition);
    const bool inside = pressed != nullptr && over != nullptr &&
                        over->GetGameObject()->GetTransform().IsChildOf(pressed->GetTransform());
    // Checking _dragging covers an object that takes both press and drag, where _pressCancelled
    // stays false.
    if (inside && !_dragging) {
        Notify(_pressTarget, [&](UiPointerHandler& h) { h.OnPointerClick(up); });
    }
}

} // namespace Engine2D
