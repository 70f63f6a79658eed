// A 3D point, direction or scale; z orders sprites and places cameras in a 2D scene.
#pragma once

#include "Engine2D/Vector2.h"

#include <cmath>

namespace Engine2D {

// The three-component counterpart of Vector2, with the same per-component operators and exact
// equality. Length and distance include z, so two points that coincide on screen can still be
// apart.
struct Vector3 {
    float x = 0.0F;
    float y = 0.0F;
    float z = 0.0F;

    constexpr Vector3() = default;
    constexpr Vector3(float xValue, float yValue, float zValue = 0.0F) : x(xValue), y(yValue), z(zValue) {}
    // Explicit because it picks a depth: z becomes 0, and going through XY() and back loses the
    // original z.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y) {}

    static constexpr Vector3 One() { return {1.0F, 1.0F, 1.0F}; }
    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // From the origin to (3, 4, 12) this is 13, not the 5 of the flat distance; use XY() for that.
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vector3 operator/(float k) const { return {x / k, y / k, z / k}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;
};

} // namespace Engine2D
