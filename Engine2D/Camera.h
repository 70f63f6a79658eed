// An orthographic camera: what part of the world it shows (size, aspect), which layers, in which depth
// order, and the conversions between world points and screen pixels (origin top-left, y down).
#pragma once

#include "Engine2D/Color.h"
#include "Engine2D/Component.h"
#include "Engine2D/Vector3.h"

#include <cstdint>
#include <vector>

namespace Engine2D {

class SceneGraph;

class Camera final : public Component {
public:
    static constexpr const char* MainCameraTag = "MainCamera";
    static constexpr std::uint32_t Everything = 0xFFFFFFFFU;

    // Every live camera is listed, so finding the main one never scans the scene's other components.
    Camera();
    ~Camera() override;
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // Half the view's height in world units.
    float orthographicSize() const { return _orthographicSize; }
    // Sizes at or below zero are refused (they would invert or collapse the view): the old one stays.
    void SetOrthographicSize(float size);
    // Width over height of the screen.
    float aspect() const;
    // Higher depth draws later, on top.
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    // Bit n set: objects on layer n are drawn and touched through this camera.
    std::uint32_t cullingMask() const { return _cullingMask; }
    void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
    bool Shows(std::int32_t layer) const;
    Color backgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }

    // z of the result is the point's distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z of `screen` is the distance in front of the camera, as for the reverse conversion.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // Half the view's width and height in world units.
    Vector2 HalfExtents() const;

    // The first active, enabled camera tagged "MainCamera" of the current engine's scene, or nullptr.
    static Camera* main();
    // Active, enabled cameras, lowest depth first (drawing order); equal depths keep creation order.
    static std::vector<Camera*> allCameras(const SceneGraph& scene);

private:
    float _orthographicSize = 5.0F;
    float _depth = 0.0F;
    std::uint32_t _cullingMask = Everything;
    Color _background = Color::Black();
};

} // namespace Engine2D
