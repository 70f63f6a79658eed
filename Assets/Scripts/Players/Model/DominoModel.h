// A tile reduced to its two numbers, smaller first: the key of the computer seats' learned records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Model {

class DominoModel {
public:
    constexpr DominoModel(std::int32_t a, std::int32_t b) : number1(a < b ? a : b), number2(a < b ? b : a) {}

    // Stored records are keyed by this value, so it must stay the same from one build to the next.
    constexpr std::int32_t GetHashCode() const { return number1 * 33 + number2; }

    friend constexpr bool operator==(const DominoModel&, const DominoModel&) = default;

    std::int32_t number1;
    std::int32_t number2;
};

} // namespace Model

template <>
struct std::hash<Model::DominoModel> {
    std::size_t operator()(const Model::DominoModel& model) const noexcept {
        return static_cast<std::size_t>(model.GetHashCode());
    }
};
