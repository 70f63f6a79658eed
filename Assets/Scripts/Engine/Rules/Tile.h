// One domino as the rules see it: its values in one orientation, its identity and who holds it.
#pragma once

#include <cstdint>

namespace Dominoes::Rules {

enum class Direction : std::int32_t {
    Horizontal = 0,
    Vertical = 1
};

// Where a tile belongs (the tile's own role, not a seat's).
enum class Ownership : std::int32_t {
    BoneYard = 0,
    History = 1,
    Player1 = 2,
    Player2 = 3
};

inline constexpr std::int32_t MAXNUM = 6;
inline constexpr std::int32_t NUMTILE = 28;
inline constexpr std::int32_t NoValue = -1;

// The identity 0..27 of the unordered pair (a, b): 6-6 is 0, 0-0 is 27; -1 outside 0..MAXNUM.
std::int32_t SpriteIndexOf(std::int32_t a, std::int32_t b);

struct Tile {
    std::int32_t upperValue = NoValue;
    std::int32_t lowerValue = NoValue;
    std::int32_t leftValue = NoValue;
    std::int32_t rightValue = NoValue;
    Direction direction = Direction::Horizontal;
    std::int32_t spriteIndex = NoValue;
    Ownership ownership = Ownership::BoneYard;
    // Place on the table relative to the first tile of the hand.
    float offsetHorizontal = 0.0F;
    float offsetVertical = 0.0F;

    static Tile Upright(std::int32_t upper, std::int32_t lower);
    static Tile Flat(std::int32_t left, std::int32_t right);

    void SetUpperLowerValues(std::int32_t upper, std::int32_t lower);
    void SetLeftRightValues(std::int32_t left, std::int32_t right);

    bool CompareValueTo(const Tile& other) const { return spriteIndex == other.spriteIndex; }
    // The value of a double, -1 for any other tile.
    std::int32_t GetDoubleEndValue() const;

    bool IsVertical() const { return direction == Direction::Vertical; }
    // The two values of the current orientation: upper/lower when vertical, left/right when flat.
    std::int32_t FirstValue() const { return IsVertical() ? upperValue : leftValue; }
    std::int32_t SecondValue() const { return IsVertical() ? lowerValue : rightValue; }
    bool IsDouble() const { return FirstValue() == SecondValue() && FirstValue() != NoValue; }
    bool Has(std::int32_t value) const { return FirstValue() == value || SecondValue() == value; }
    std::int32_t Pips() const { return FirstValue() + SecondValue(); }

    friend bool operator==(const Tile&, const Tile&) = default;
};

} // namespace Dominoes::Rules
