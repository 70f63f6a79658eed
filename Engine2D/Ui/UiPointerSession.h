// One press on the UI from down to up: who took it, who takes its drag, and whether it still clicks.
#pragma once

#include "Engine2D/PointerEvent.h"
#include "Engine2D/Ui/UiPointerHandler.h"
#include "Engine2D/WeakRef.h"

namespace Engine2D {

class SceneGraph;

class UiPointerSession {
public:
    // Movement in screen pixels after which a press becomes a drag and no longer clicks.
    static constexpr float DragThreshold = 10.0F;

    // Returns whether the UI took the event: a press over a raycast target, or any event of a press the
    // UI took.
    bool Route(const SceneGraph& scene, const PointerEvent& event);
    bool Active() const { return _active; }

private:
    void Press(const SceneGraph& scene, const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Release(const SceneGraph& scene, const PointerEvent& event);
    UiPointerEvent MakeEvent(Vector2 screen);

    bool _active = false;
    bool _dragging = false;
    bool _pressCancelled = false;
    ObjectHandle _pressTarget;
    ObjectHandle _dragTarget;
    Vector2 _pressScreen;
    Vector2 _lastScreen;
};

} // namespace Engine2D
