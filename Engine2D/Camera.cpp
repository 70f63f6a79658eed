// Orthographic projection between the world and the screen.
#include "Engine2D/Camera.h"

#include "Engine2D/Engine.h"
#include "Engine2D/Log.h"
#include "Engine2D/Screen.h"
#include "Engine2D/StableSort.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace Engine2D {

// Converts between world points and screen pixels using the object's position and the half
// extents, both read anew on each call, so a moved camera or resized screen counts at once. The
// constructor and destructor keep a process-wide list of cameras under a lock, which main()
// searches. allCameras() asks the given scene instead, drops disabled cameras and sorts by depth.
void Camera::SetOrthographicSize(float size) {
    // The negated comparison also catches NaN, which fails every ordering test; infinity passes it
    // and needs the second check.
    if (!(size > 0.0F) || !std::isfinite(size)) {
        Log::Warning("Camera size must be positive; keeping " + std::to_string(_orthographicSize));
        return;
    }
    _orthographicSize = size;
}

float Camera::aspect() const {
    return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

// The range test must come first: a negative layer cast to unsigned would give a shift count far
// beyond 32 bits, which is undefined.
bool Camera::Shows(std::int32_t layer) const {
    return layer >= 0 && layer < GameObject::LayerCount &&
           (_cullingMask & (1U << static_cast<unsigned>(layer))) != 0;
}

Vector2 Camera::HalfExtents() const {
    return {_orthographicSize * aspect(), _orthographicSize};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 eye = GetTransform()->Position();
    const Vector2 half = HalfExtents();
    const Vector2 screen = Screen::Size();
    // With size 5 on an 800 by 400 screen, half is (10, 5). A point 5 right of and 2.5 above the
    // eye gives x = (5/20 + 0.5) * 800 = 600 and y = (0.5 - 2.5/10) * 400 = 100; y is subtracted
    // because it grows downwards on screen.
    return {((world.x - eye.x) / (2.0F * half.x) + 0.5F) * screen.x,
            (0.5F - (world.y - eye.y) / (2.0F * half.y)) * screen.y, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const Vector3 eye = GetTransform()->Position();
    const Vector2 half = HalfExtents();
    const Vector2 size = Screen::Size();
    return {eye.x + (screen.x / size.x - 0.5F) * 2.0F * half.x,
            eye.y + (0.5F - screen.y / size.y) * 2.0F * half.y, eye.z + screen.z};
}

namespace {

// Live cameras in creation order, which is the scene's component order. Engines on other threads keep
// their own cameras, hence the lock.
struct LiveCameras {
    std::mutex lock;
    std::vector<Camera*> cameras;
};

LiveCameras& Live() {
    static LiveCameras live;
    return live;
}

} // namespace

Camera::Camera() {
    auto& live = Live();
    const std::scoped_lock hold(live.lock);
    live.cameras.push_back(this);
}

Camera::~Camera() {
    auto& live = Live();
    const std::scoped_lock hold(live.lock);
    std::erase(live.cameras, this);
}

Camera* Camera::main() {
    if (!Engine::HasCurrent()) {
        return nullptr;
    }
    const SceneGraph& scene = Engine::Current().GetSceneGraph();
    auto& live = Live();
    const std::scoped_lock hold(live.lock);
    for (Camera* camera : live.cameras) {
        const GameObject* object = camera->GetGameObject();
        // The list spans all engines, so cameras of other scenes are skipped; the null test covers
        // a camera listed by its constructor but not yet attached.
        if (object != nullptr && &object->Graph() == &scene && object->ActiveInHierarchy() &&
            camera->Enabled() && object->CompareTag(MainCameraTag)) {
            return camera;
        }
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras(const SceneGraph& scene) {
    std::vector<Camera*> cameras = scene.FindObjectsOfType<Camera>();
    std::erase_if(cameras, [](const Camera* c) { return !c->Enabled(); });
    StableSortBy(cameras, [](const Camera* camera) { return camera->depth(); });
    return cameras;
}

} // namespace Engine2D
