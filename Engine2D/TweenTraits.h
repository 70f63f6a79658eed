// How a tween combines values of a type: any type with +, - and * float works as it is; a type without
// them (a colour kept as bytes, say) specialises TweenTraits.
#pragma once

#include <concepts>

namespace Engine2D {

template <typename T>
struct TweenTraits {
    static T Add(const T& a, const T& b) { return a + b; }
    static T Subtract(const T& a, const T& b) { return a - b; }
    static T Scale(const T& a, float factor) { return a * factor; }
};

template <typename T>
concept Tweenable = std::copyable<T> && requires(const T& a, float f) {
    { TweenTraits<T>::Add(a, a) } -> std::convertible_to<T>;
    { TweenTraits<T>::Subtract(a, a) } -> std::convertible_to<T>;
    { TweenTraits<T>::Scale(a, f) } -> std::convertible_to<T>;
};

} // namespace Engine2D
