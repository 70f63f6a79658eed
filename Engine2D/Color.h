// An RGBA colour with components in [0, 1].
#pragma once

namespace Engine2D {

// A plain colour value, opaque white by default and compared exactly component by component;
// WithAlpha returns a changed copy and leaves the original alone.
struct Color {
    float r = 1.0F;
    float g = 1.0F;
    float b = 1.0F;
    float a = 1.0F;

    static constexpr Color White() { return {1.0F, 1.0F, 1.0F, 1.0F}; }
    static constexpr Color Black() { return {0.0F, 0.0F, 0.0F, 1.0F}; }
    static constexpr Color Clear() { return {0.0F, 0.0F, 0.0F, 0.0F}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace Engine2D
