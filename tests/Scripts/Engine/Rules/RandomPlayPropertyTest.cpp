// Random legal plays from random deals keep the set whole and the chain consistent, in every mode.
#include "support/RandomPlay.h"

#include <bitset>
#include <gtest/gtest.h>

namespace {

using Dominoes::Rules::GameMode;
using Dominoes::Rules::Line;
using Dominoes::Rules::Ownership;
using Dominoes::Rules::Tile;
using TestSupport::RandomPlay;

// The value a tile shows toward its right (or lower) neighbour and toward its left (or upper) one.
int FacingNext(const Tile& t, bool arm) {
    // A tile lying across its own chain, upright on the main line or flat on an arm, is a double.
    // Both halves are equal there, so either one serves as the facing value.
    return t.IsVertical() ? (arm ? t.lowerValue : t.upperValue) : (arm ? t.leftValue : t.rightValue);
}
int FacingPrevious(const Tile& t) {
    return t.IsVertical() ? t.upperValue : t.leftValue;
}

// The lists run left to right and top to bottom, so each tile is compared with the one before it.
// An empty list or a single tile has no joint and passes.
void ExpectChainConsistent(const Line& line, const Line::List& list, bool arm) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        const auto& previous = line.At(list[i - 1]);
        const auto& next = line.At(list[i]);
        EXPECT_EQ(FacingNext(previous, arm), FacingPrevious(next))
            << (arm ? "arm" : "main line") << " breaks between " << i - 1 << " and " << i;
    }
}

void ExpectEverySetTileOnce(const RandomPlay& play) {
    std::bitset<28> seen;
    int count = 0;
    // An ASSERT inside the lambda leaves only the lambda. A tile with a negative identity is then
    // not counted, and the total at the end falls short too.
    auto see = [&](const Tile& tile) {
        ASSERT_GE(tile.spriteIndex, 0);
        EXPECT_FALSE(seen.test(static_cast<std::size_t>(tile.spriteIndex))) << "tile " << tile.spriteIndex;
        seen.set(static_cast<std::size_t>(tile.spriteIndex));
        ++count;
    };
    for (const auto& entry : play.stock.Entries()) {
        // Tiles that have left the stock keep their entry there under another owner. Without this
        // test they would be seen twice, here and again in a hand or on the line.
        if (entry.ownership == Ownership::BoneYard) {
            see(entry);
        }
    }
    for (int seat = 0; seat < play.seatCount; ++seat) {
        for (const auto& tile : play.hands[static_cast<std::size_t>(seat)]) {
            see(tile);
        }
    }
    for (std::size_t i = 0; i < play.line.TileCount(); ++i) {
        see(play.line.At(static_cast<Dominoes::Rules::LineIndex>(i)));
    }
    // No identity repeats, so a total of 28 means that the whole set is present.
    EXPECT_EQ(count, 28);
}

class RandomPlayProperty : public ::testing::TestWithParam<GameMode> {};

TEST_P(RandomPlayProperty, SetStaysWholeChainStaysConsistentPreviewIsExact) {
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        // The seat count cycles with the seed: seed 1 gives 3 seats, seed 2 gives 4 and seed 3
        // gives 2, so the 150 seeds cover each count 50 times.
        const int seats = 2 + static_cast<int>(seed % 3);
        RandomPlay play(GetParam(), seats, seed);
        // The callback checks the state during the hand, so a break shows up close to the play
        // that caused it and not just in the final position.
        const auto result = play.PlayHand([&](const RandomPlay& state) {
            ExpectEverySetTileOnce(state);
            ExpectChainConsistent(state.line, state.line.Horizontal(), false);
            ExpectChainConsistent(state.line, state.line.Vertical(), true);
            if (state.line.TileCount() > 1) { // the opening tile joins no side
                EXPECT_NE(state.line.LastPutPosition(), Dominoes::Rules::PutPosition::NA);
            }
            EXPECT_EQ(state.lastPreview, state.lastCount) << "seed " << seed;
        });
        // Stops at the first bad seed and names it with its seat count, enough to replay the hand,
        // where later seeds would only repeat the noise.
        ASSERT_FALSE(HasFailure()) << "seed " << seed << ", " << seats << " seats";
        EXPECT_GT(result.plays, 0);
        if (GetParam() != GameMode::AllFives) {
            // The spinner itself is the one tile the vertical list may hold in these modes.
            EXPECT_LE(play.line.Vertical().size(), 1U) << "the arms open only in All Fives";
        }
    }
}

// Names each instance after its mode, so a failure report shows the mode and not just a number.
INSTANTIATE_TEST_SUITE_P(Rules, RandomPlayProperty,
                         ::testing::Values(GameMode::AllFives, GameMode::Block, GameMode::Draw),
                         [](const auto& info) {
                             return info.param == GameMode::AllFives ? "AllFives"
                                    : info.param == GameMode::Block  ? "Block"
                                                                     : "Draw";
                         });

} // namespace
