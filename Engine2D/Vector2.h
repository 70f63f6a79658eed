// A 2D point or direction in world or screen units.
#pragma once

#include <cmath>

namespace Engine2D {

// A plain value type whose operators work per component and return new vectors, with the compound
// forms built on them.
struct Vector2 {
    float x = 0.0F;
    float y = 0.0F;

    constexpr Vector2() = default;
    constexpr Vector2(float xValue, float yValue) : x(xValue), y(yValue) {}

    float Magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
    // Not guarded: callers must keep k from being zero.
    constexpr Vector2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Exact float comparison, so results that differ by rounding are unequal; compare Distance()
    // with a tolerance instead.
    constexpr bool operator==(const Vector2&) const = default;
};

} // namespace Engine2D
