// Tile setters keep exactly one value pair set; the identity table follows the pictures' order.
#include "Engine/Rules/Tile.h"

#include <array>

namespace Dominoes::Rules {

namespace {

// B(h) + (h - l) with B(h) the number of tiles whose larger value exceeds h.
constexpr std::array<std::array<std::int32_t, MAXNUM + 1>, MAXNUM + 1> BuildSpriteTable() {
    std::array<std::array<std::int32_t, MAXNUM + 1>, MAXNUM + 1> table{};
    for (std::int32_t high = 0; high <= MAXNUM; ++high) {
        std::int32_t base = 0;
        for (std::int32_t above = high + 1; above <= MAXNUM; ++above) {
            base += above + 1;
        }
        for (std::int32_t low = 0; low <= high; ++low) {
            table[low][high] = table[high][low] = base + (high - low);
        }
    }
    return table;
}

constexpr auto spriteTable = BuildSpriteTable();

} // namespace

std::int32_t SpriteIndexOf(std::int32_t a, std::int32_t b) {
    if (a < 0 || b < 0 || a > MAXNUM || b > MAXNUM) {
        return NoValue;
    }
    return spriteTable[a][b];
}

Tile Tile::Upright(std::int32_t upper, std::int32_t lower) {
    Tile tile;
    tile.SetUpperLowerValues(upper, lower);
    return tile;
}

Tile Tile::Flat(std::int32_t left, std::int32_t right) {
    Tile tile;
    tile.SetLeftRightValues(left, right);
    return tile;
}

void Tile::SetUpperLowerValues(std::int32_t upper, std::int32_t lower) {
    upperValue = upper;
    lowerValue = lower;
    leftValue = rightValue = NoValue;
    direction = Direction::Vertical;
    spriteIndex = SpriteIndexOf(upper, lower);
}

void Tile::SetLeftRightValues(std::int32_t left, std::int32_t right) {
    leftValue = left;
    rightValue = right;
    upperValue = lowerValue = NoValue;
    direction = Direction::Horizontal;
    spriteIndex = SpriteIndexOf(left, right);
}

std::int32_t Tile::GetDoubleEndValue() const {
    if (leftValue != NoValue && leftValue == rightValue) {
        return leftValue;
    }
    // A flat non-double has both upright values at -1 and so yields -1 here.
    return upperValue == lowerValue ? upperValue : NoValue;
}

} // namespace Dominoes::Rules
