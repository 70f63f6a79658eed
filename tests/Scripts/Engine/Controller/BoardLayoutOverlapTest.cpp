// Whatever the plays, the landed board never puts one tile on another, the main line's and the arms' alike,
// and stays centred in the camera's view: random legal plays of the whole set through the real line and
// layout.
#include "Engine/Rules/Stock.h"
#include "Engine2D/Random.h"
#include "support/BoardFixture.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>

namespace {

using Dominoes::Rules::GameMode;
using TestSupport::BoardFixture;

// Neighbours touch; anything more than this is a visible overlap.
constexpr float hair = 0.02F;

struct Rect {
    float minX, minY, maxX, maxY;
};

// The tile's footprint from its drawn pose: 0.55 x 1.11 scaled, its long side upright unless turned.
Rect FootprintOf(const DominoController* tile) {
    const auto& transform = *tile->GetTransform();
    const float scale = transform.LocalScale().x;
    const float turn = std::fmod(std::fabs(transform.LocalEulerAngles().z), 180.0F);
    const bool upright = turn < 45.0F || turn > 135.0F;
    const float halfX = scale * 0.5F * (upright ? 0.55F : 1.11F);
    const float halfY = scale * 0.5F * (upright ? 1.11F : 0.55F);
    const auto at = BoardFixture::At(tile);
    return {at.x - halfX, at.y - halfY, at.x + halfX, at.y + halfY};
}

float OverlapDepth(const Rect& a, const Rect& b) {
    const float x = std::min(a.maxX, b.maxX) - std::max(a.minX, b.minX);
    const float y = std::min(a.maxY, b.maxY) - std::max(a.minY, b.minY);
    return std::min(x, y);
}

std::string Describe(const DominoController* tile) {
    const auto at = BoardFixture::At(tile);
    std::ostringstream text;
    text << "[" << tile->GetTile().FirstValue() << "|" << tile->GetTile().SecondValue() << "] at (" << at.x
         << ", " << at.y << ") turned " << tile->GetTransform()->LocalEulerAngles().z;
    return text.str();
}

::testing::AssertionResult NoTwoOverlap(const std::vector<DominoController*>& tiles) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        for (std::size_t j = i + 1; j < tiles.size(); ++j) {
            const float depth = OverlapDepth(FootprintOf(tiles[i]), FootprintOf(tiles[j]));
            if (depth > hair) {
                return ::testing::AssertionFailure()
                       << Describe(tiles[i]) << " overlaps " << Describe(tiles[j]) << " by " << depth;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Both lists, the spinner (it is in both) once.
std::vector<DominoController*> TilesOnTheTable(const HistoryController& history) {
    auto tiles = history.horizontalDominoes();
    for (auto* tile : history.verticalDominoes()) {
        if (tile != history.spinner()) {
            tiles.push_back(tile);
        }
    }
    return tiles;
}

struct OverlapCase {
    GameMode mode;
    std::uint64_t seed;
};

class BoardLayoutOverlapTest : public testing::TestWithParam<OverlapCase> {};

// Lays random fitting tiles of a shuffled set at random valid ends until none fits.
TEST_P(BoardLayoutOverlapTest, NoTwoLaidTilesOverlapAfterAnyPlay) {
    BoardFixture board(GetParam().mode);
    Engine2D::Random random(GetParam().seed);
    auto pool = board.OpenShuffled(random);
    while (board.LayRandomPlay(random, pool)) {
        const auto count = board.history->historyDomino().size();
        ASSERT_TRUE(NoTwoOverlap(TilesOnTheTable(*board.history))) << count << " laid";
        const auto box = BoardFixture::BoxOf(*board.history);
        ASSERT_NEAR(box.minX + box.maxX, 0.0F, 1e-3F) << "landed on the centred board, " << count << " laid";
        ASSERT_NEAR(box.minY + box.maxY, 0.0F, 1e-3F) << count << " laid";
        ASSERT_TRUE(board.Fits(box, board.camera->orthographicSize())) << "the camera shows it, " << count;
    }
    EXPECT_GE(board.history->historyDomino().size(), 10U) << "the board grew far enough to bend";
}

std::vector<OverlapCase> Cases() {
    std::vector<OverlapCase> cases;
    for (const auto mode : {GameMode::AllFives, GameMode::Draw}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            cases.push_back({mode, seed});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(SeededPlays, BoardLayoutOverlapTest, testing::ValuesIn(Cases()));

} // namespace
