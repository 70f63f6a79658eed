// Tile values: identity of every pair, the orientation setters and the double test.
#include "Engine/Rules/Tile.h"

#include <array>
#include <gtest/gtest.h>
#include <set>

namespace {

using Dominoes::Rules::Direction;
using Dominoes::Rules::SpriteIndexOf;
using Dominoes::Rules::Tile;

// Index of the first tile whose larger value is h: 6-6 opens the pictures, 0-0 closes them.
constexpr std::array<int, 7> firstOfHigh{27, 25, 22, 18, 13, 7, 0};

// The larger value picks the block and the difference picks the place in it. For 3-5 the block of
// 5 starts at 7 and the difference is 2, giving 9, whichever value comes first.
TEST(Tile, SpriteIndexOfEveryPairIsUniqueAndOrderFree) {
    std::set<int> seen;
    for (int high = 0; high <= 6; ++high) {
        for (int low = 0; low <= high; ++low) {
            const int expected = firstOfHigh[high] + (high - low);
            EXPECT_EQ(SpriteIndexOf(low, high), expected) << low << "-" << high;
            EXPECT_EQ(SpriteIndexOf(high, low), expected) << high << "-" << low;
            seen.insert(expected);
        }
    }
    // 28 different numbers with 0 as the lowest and 27 as the highest leave no gap in the range.
    EXPECT_EQ(seen.size(), 28U);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 27);
    EXPECT_EQ(SpriteIndexOf(6, 6), 0);
    EXPECT_EQ(SpriteIndexOf(5, 6), 1);
    EXPECT_EQ(SpriteIndexOf(0, 6), 6);
    EXPECT_EQ(SpriteIndexOf(5, 5), 7);
    EXPECT_EQ(SpriteIndexOf(3, 5), 9);
    EXPECT_EQ(SpriteIndexOf(0, 0), 27);
}

// -1 is also what fills the unused pair of a tile, so reading the wrong pair gives no identity
// instead of a false one.
TEST(Tile, ValuesOutsideTheSetHaveNoIdentity) {
    for (const auto& [a, b] : std::array<std::pair<int, int>, 4>{{{-1, 3}, {7, 0}, {3, 99}, {-1, -1}}}) {
        EXPECT_EQ(SpriteIndexOf(a, b), -1) << a << "," << b;
    }
}

TEST(Tile, SettersKeepExactlyOnePairAndTheIdentity) {
    auto tile = Tile::Flat(5, 3);
    EXPECT_EQ(tile.direction, Direction::Horizontal);
    EXPECT_EQ(tile.upperValue, -1);
    EXPECT_EQ(tile.lowerValue, -1);
    EXPECT_EQ(tile.spriteIndex, 9);

    // Setting one pair clears the other to -1, which leaves a single valid orientation. The
    // identity stays 9 because 3-5 and 5-3 are the same tile.
    tile.SetUpperLowerValues(3, 5);
    EXPECT_EQ(tile.direction, Direction::Vertical);
    EXPECT_EQ(tile.leftValue, -1);
    EXPECT_EQ(tile.rightValue, -1);
    EXPECT_EQ(tile.spriteIndex, 9);
    EXPECT_TRUE(tile.CompareValueTo(Tile::Flat(5, 3)));
    EXPECT_FALSE(tile.CompareValueTo(Tile::Flat(5, 4)));
}

// No double is reported as -1 because 0 is a real answer: 0-0 is a double with the value 0.
// Callers must compare with -1 and not treat 0 as false.
TEST(Tile, DoubleEndValueInEitherOrientation) {
    struct Case {
        Tile tile;
        int expected;
    };
    const std::array<Case, 6> cases{{{Tile::Upright(4, 4), 4},
                                     {Tile::Flat(4, 4), 4},
                                     {Tile::Upright(2, 5), -1},
                                     {Tile::Flat(2, 5), -1},
                                     {Tile::Flat(0, 0), 0},
                                     {Tile::Upright(6, 6), 6}}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.tile.GetDoubleEndValue(), c.expected) << c.tile.spriteIndex;
    }
}

} // namespace
