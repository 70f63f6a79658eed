// The computer seats' Draw step: play, draw or pass, and never draw in Block mode.
#include "Players/AI/DrawStep.h"

#include "support/HandOf.h"
#include "support/LineBuilder.h"

#include <gtest/gtest.h>

namespace {

using namespace Dominoes::Rules;
using AI::DrawOutcome;

// One row of the decision table. The flags pick the line and the hand, and stockDrawable is handed
// over directly, so no real stock is needed.
struct DrawCase {
    const char* name;
    GameMode mode;
    bool emptyLine;
    bool fits;
    bool stockDrawable;
    DrawOutcome expected;
};

class DrawStepTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(DrawStepTest, DecidesByModeFitAndStock) {
    const auto& c = GetParam();
    // The open line shows 1 and 4. Of the two hands, {2,3} {4,6} fits with its 4, while {2,3}
    // {5,6} has neither number.
    const Line line = c.emptyLine ? Line(c.mode) : TestSupport::Open(c.mode, 1, 4);
    const auto hand = c.fits ? TestSupport::HandOf({{2, 3}, {4, 6}}) : TestSupport::HandOf({{2, 3}, {5, 6}});
    EXPECT_EQ(AI::DecideDrawStep(hand, line, c.mode, c.stockDrawable), c.expected);
}

// The names become part of the test names, so they must be unique and hold no spaces. The
// empty-line row uses the hand that does not fit, which shows that Play there does not depend on a
// match.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawStepTest,
    ::testing::Values(
        DrawCase{"BlockWithoutMovePassesThoughTheStockHasTiles", GameMode::Block, false, false, true,
                 DrawOutcome::Pass},
        DrawCase{"DrawWithoutMoveDraws", GameMode::Draw, false, false, true, DrawOutcome::Draw},
        DrawCase{"AllFivesWithoutMoveDraws", GameMode::AllFives, false, false, true, DrawOutcome::Draw},
        DrawCase{"DrawWithoutMoveAndStockPasses", GameMode::Draw, false, false, false, DrawOutcome::Pass},
        DrawCase{"AFittingTilePlays", GameMode::Block, false, true, true, DrawOutcome::Play},
        DrawCase{"AnEmptyLinePlaysAnyTile", GameMode::Draw, true, false, true, DrawOutcome::Play}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
