// How a tween combines values of a type: any type with +, - and * float works as it is; a type without
// them (a colour kept as bytes, say) specialises TweenTraits.
#pragma once

#include "Engine2D/Color.h"

#include <concepts>

namespace Engine2D {

template <typename T>
struct TweenTraits {
    static T Add(const T& a, const T& b) { return a + b; }
    static T Subtract(const T& a, const T& b) { return a - b; }
    static T Scale(const T& a, float factor) { return a * factor; }
};

// Colours blend channel by channel, alpha included, so a fade is a colour or an alpha tween alike.
template <>
struct TweenTraits<Color> {
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
    static Color Subtract(const Color& a, const Color& b) {
        return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
    }
    static Color Scale(const Color& c, float f) { return {c.r * f, c.g * f, c.b * f, c.a * f}; }
};

template <typename T>
concept Tweenable = std::copyable<T> && requires(const T& a, float f) {
    { TweenTraits<T>::Add(a, a) } -> std::convertible_to<T>;
    { TweenTraits<T>::Subtract(a, a) } -> std::convertible_to<T>;
    { TweenTraits<T>::Scale(a, f) } -> std::convertible_to<T>;
};

} // namespace Engine2D
