// The seedable random source: the first draws of a seed are pinned by value, so a changed generator
// constant or bounded draw fails here rather than quietly changing every seeded deal and game.
#include "Engine2D/Random.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>

namespace {

// Pins the generator's output for three seeds and checks reseeding and range limits. Each seed's
// case holds its first raw words, its first bounded draws and its first fraction, and the test
// compares each group with a new generator, because every draw moves the state on. The groups
// describe the same stream: for seed 0 the first word, 1774745655, leaves 11 when divided by 28
// and gives 0.41321519 when divided by 2 to the 32nd.
struct SeedCase {
    std::uint64_t seed;
    std::array<std::uint32_t, 4> words;
    std::array<std::int32_t, 6> tileIndices; // Range(0, 28), as the shuffle draws them
    float value;
};

class RandomSeedTest : public ::testing::TestWithParam<SeedCase> {};

TEST_P(RandomSeedTest, FirstDrawsOfASeedAreFixed) {
    const auto& expected = GetParam();
    Engine2D::Random words(expected.seed);
    for (const auto word : expected.words) {
        EXPECT_EQ(words.NextUInt(), word);
    }
    Engine2D::Random indices(expected.seed);
    for (const auto index : expected.tileIndices) {
        EXPECT_EQ(indices.Range(0, 28), index);
    }
    Engine2D::Random value(expected.seed);
    EXPECT_FLOAT_EQ(value.Value(), expected.value);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSeedTest,
                         ::testing::Values(SeedCase{0,
                                                    {1774745655U, 1721023772U, 2742778566U, 1462576236U},
                                                    {11, 20, 10, 16, 26, 20},
                                                    0.41321519F},
                                           SeedCase{42,
                                                    {3413346080U, 3508673569U, 3540666473U, 2418394718U},
                                                    {4, 9, 1, 26, 13, 1},
                                                    0.794731617F},
                                           SeedCase{20240611,
                                                    {140880363U, 1094612989U, 2797546735U, 2592582798U},
                                                    {15, 1, 11, 22, 9, 5},
                                                    0.0328012146F}));

TEST(Random, ReseedingReplaysTheSequenceAndRangesStayInBounds) {
    Engine2D::Random random(42);
    // Moves the state on first; otherwise a reseed that did nothing would pass as well.
    random.NextUInt();
    random.Seed(42);
    EXPECT_EQ(random.NextUInt(), 3413346080U);
    EXPECT_EQ(random.SeedValue(), 42U);

    EXPECT_EQ(random.Range(5, 5), 5) << "an empty range gives its lower end";
    // Reversed bounds count as empty too and give the first argument.
    EXPECT_EQ(random.Range(5, 2), 5);
    for (int i = 0; i < 1000; ++i) {
        // The integer range leaves out its upper end, so 3 is the largest draw. The float range is
        // allowed to return its upper end.
        const auto drawn = random.Range(-3, 4);
        EXPECT_GE(drawn, -3);
        EXPECT_LT(drawn, 4);
        const auto f = random.Range(1.5F, 2.5F);
        EXPECT_GE(f, 1.5F);
        EXPECT_LE(f, 2.5F);
    }
}

} // namespace
