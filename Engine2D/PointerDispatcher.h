// Routes the engine's pointer events: the topmost UI raycast target first, then the world colliders seen
// through the cameras, top camera first. A touch over UI never reaches a collider, and whatever takes a
// press keeps the pointer until its release. One per engine, kept through scene loads.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/PointerEvent.h"
#include "Engine2D/PointerRouter.h"
#include "Engine2D/Ui/UiPointerSession.h"
#include "Engine2D/WeakRef.h"

namespace Engine2D {

class BoxCollider2D;
class Camera;

class PointerDispatcher final : public Component {
public:
    // The dispatcher of the current engine's scene, made (as the object "EventSystem") when missing.
    static PointerDispatcher& Ensure();
    static PointerDispatcher* current();
    // Ensure, when `object` lives in the current engine's scene (not in a scene graph of its own).
    static void EnsureFor(const GameObject& object);

    // Whether a UI raycast target lies under a screen point, or under the pointer's last position.
    bool IsPointerOverUi(Vector2 screen) const;
    bool IsPointerOverUi() const;

    struct WorldHit {
        BoxCollider2D* collider = nullptr;
        Camera* camera = nullptr;
        Vector2 world;
    };
    // The collider a press at `screen` reaches: top camera first (highest depth), and among the colliders
    // it shows the one nearest the camera (lowest z), the last created on a tie.
    WorldHit RaycastWorld(Vector2 screen) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool RouteUi(const PointerEvent& event);
    bool RouteWorld(const PointerEvent& event);
    void DeliverWorld(const PointerEvent& event, const WorldHit& hit);

    PointerRouter::HandlerId _uiHandler = 0;
    PointerRouter::HandlerId _worldHandler = 0;
    UiPointerSession _ui;
    WeakRef<BoxCollider2D> _pressed;
    WeakRef<Camera> _pressedCamera;
};

} // namespace Engine2D
