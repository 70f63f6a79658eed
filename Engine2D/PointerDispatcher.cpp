// Pointer routing: UI first, then colliders through the cameras that show them.
#include "Engine2D/PointerDispatcher.h"

#include "Engine2D/BoxCollider2D.h"
#include "Engine2D/Camera.h"
#include "Engine2D/ColliderPointerHandler.h"
#include "Engine2D/Engine.h"
#include "Engine2D/Log.h"
#include "Engine2D/Ui/UiRaycaster.h"

#include <exception>

namespace Engine2D {

// Joins the engine's pointer router with one handler for UI and one for world colliders. A world
// press picks a collider through the cameras, and later moves and the release go to that collider
// wherever the pointer is. The collider and its camera are held as weak references, since either
// may be destroyed during a drag. Each event then reaches the enabled handler components on the
// collider's object. The router handlers capture the dispatcher, so they are added on awake and
// removed on destroy.
PointerDispatcher* PointerDispatcher::current() {
    return Engine::HasCurrent() ? Engine::Current().GetSceneGraph().FindObjectOfType<PointerDispatcher>(true)
                                : nullptr;
}

// Later calls find the dispatcher made by the first, so the router does not get a second pair of
// handlers.
PointerDispatcher& PointerDispatcher::Ensure() {
    if (PointerDispatcher* existing = current()) {
        return *existing;
    }
    SceneGraph& scene = Engine::Current().GetSceneGraph();
    GameObject* holder = scene.CreateObject("EventSystem");
    scene.DontDestroyOnLoad(holder);
    return *holder->AddComponent<PointerDispatcher>();
}

void PointerDispatcher::Awake() {
    PointerRouter& router = Engine::Current().GetDefaultPointerRouter();
    _uiHandler =
        router.AddHandler(PointerRouter::Layer::Ui, [this](const PointerEvent& e) { return RouteUi(e); });
    _worldHandler = router.AddHandler(PointerRouter::Layer::World,
                                      [this](const PointerEvent& e) { return RouteWorld(e); });
}

void PointerDispatcher::OnDestroy() {
    // While the engine is being torn down there may be no current one, and so no router to leave.
    if (Engine::HasCurrent()) {
        PointerRouter& router = Engine::Current().GetDefaultPointerRouter();
        router.RemoveHandler(_uiHandler);
        router.RemoveHandler(_worldHandler);
    }
}

bool PointerDispatcher::IsPointerOverUi(Vector2 screen) const {
    return UiRaycaster::Raycast(GetGameObject()->Graph(), screen) != nullptr;
}

bool PointerDispatcher::IsPointerOverUi() const {
    return IsPointerOverUi(Engine::Current().GetPointerInput().Position());
}

PointerDispatcher::WorldHit PointerDispatcher::RaycastWorld(Vector2 screen) const {
    const SceneGraph& scene = GetGameObject()->Graph();
    const std::vector<Camera*> cameras = Camera::allCameras(scene);
    const std::vector<BoxCollider2D*> colliders = scene.FindObjectsOfType<BoxCollider2D>();
    // Runs through the list backwards, and the first camera with a hit ends the search: a nearer
    // collider seen only by a camera further down does not win.
    for (auto camera = cameras.rbegin(); camera != cameras.rend(); ++camera) {
        // Each camera maps the same screen point to its own world point, so colliders are tested
        // anew per camera.
        const Vector2 world = (*camera)->ScreenToWorldPoint(Vector3(screen)).XY();
        WorldHit best{nullptr, *camera, world};
        float nearest = 0.0F;
        for (BoxCollider2D* collider : colliders) {
            const GameObject& object = *collider->GetGameObject();
            if (!collider->Enabled() || !(*camera)->Shows(object.Layer()) || !collider->OverlapPoint(world)) {
                continue;
            }
            const float z = collider->GetTransform()->Position().z;
            // With z values 5, 2 and 2 in list order, the second replaces the first and, through
            // the equals sign, the third replaces the second.
            if (best.collider == nullptr || z <= nearest) {
                best.collider = collider;
                nearest = z;
            }
        }
        if (best.collider != nullptr) {
            return best;
        }
    }
    return {};
}

bool PointerDispatcher::RouteUi(const PointerEvent& event) {
    return _ui.Route(GetGameObject()->Graph(), event);
}

bool PointerDispatcher::RouteWorld(const PointerEvent& event) {
    if (event.phase == PointerPhase::Press) {
        const WorldHit hit = RaycastWorld(event.screenPosition);
        if (hit.collider == nullptr) {
            return false;
        }
        // Remembered so that the drag and the release follow this collider even when the pointer
        // has left it.
        _pressed = WeakRef<BoxCollider2D>(hit.collider);
        _pressedCamera = WeakRef<Camera>(hit.camera);
        DeliverWorld(event, hit);
        return true;
    }
    BoxCollider2D* pressed = _pressed.Get();
    // No press was taken, or the collider has been destroyed since; the event is left untaken.
    if (pressed == nullptr) {
        _pressed = {};
        return false;
    }
    WorldHit at{pressed, _pressedCamera.Get(), {}};
    // If the camera went during the drag, the handlers still get the event with its screen
    // position, but the world point stays at its default.
    if (at.camera != nullptr) {
        at.world = at.camera->ScreenToWorldPoint(Vector3(event.screenPosition)).XY();
    }
    DeliverWorld(event, at);
    if (event.phase == PointerPhase::Release) {
        _pressed = {};
        _pressedCamera = {};
    }
    return true;
}

void PointerDispatcher::DeliverWorld(const PointerEvent& event, const WorldHit& hit) {
    const ColliderPointer pointer{hit.world, event.screenPosition};
    // A release counts as a click only if the collider under the pointer is still the pressed one;
    // sliding off it or onto one in front gives OnMouseUp alone. Decided before the handlers run,
    // as they may move things.
    const bool asButton =
        event.phase == PointerPhase::Release && RaycastWorld(event.screenPosition).collider == hit.collider;
    // The list first: a handler may destroy the object, which only goes at the end of the frame anyway.
    std::vector<ColliderPointerHandler*> handlers;
    for (const auto& component : hit.collider->GetGameObject()->Components()) {
        // Enabled is read once here, so a component switched off by an earlier handler still gets
        // this event.
        if (auto* handler = dynamic_cast<ColliderPointerHandler*>(component.get());
            handler && component->Enabled()) {
            handlers.push_back(handler);
        }
    }
    for (ColliderPointerHandler* handler : handlers) {
        // Inside the loop, so one failing handler does not keep the event from the others. If
        // OnMouseUp throws, the same handler's OnMouseUpAsButton is skipped.
        try {
            switch (event.phase) {
            case PointerPhase::Press:
                handler->OnMouseDown(pointer);
                break;
            case PointerPhase::Move:
                handler->OnMouseDrag(pointer);
                break;
            case PointerPhase::Release:
                handler->OnMouseUp(pointer);
                if (asButton) {
                    handler->OnMouseUpAsButton(pointer);
                }
                break;
            }
        } catch (const std::exception& e) {
            Log::Error(std::string("Collider pointer handler failed: ") + e.what());
        }
    }
}

} // namespace Engine2D
