// The full turn bar plays for an idle human: his next turn is his own again, so the drag he makes plays,
// and no end stays lit by a press the automatic play overtook.
#include "Data/GameConfigs.h"
#include "support/TablePlaythrough.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::TablePlaythrough;

constexpr double autoPlayPatience = 120.0;
constexpr double barRunsOut = GameConfigs::TIME_PER_TURN + 1.0;

class TurnBarAutoPlayTest : public testing::Test {
protected:
    TablePlaythrough table{GameConfigs::GameMode::Draw, 2, 0};

    bool HumanToAct() const {
        return table.human->IsMyTurn() && !table.game->endRound() && !table.game->IsEndingRoutineRunning();
    }

    // Plays on (the human automatically) until the human's turn offers him a move on a laid line.
    bool RunToHumanMove() {
        for (int turn = 0; turn < 40; ++turn) {
            if (!table.headless.RunUntil([&] { return HumanToAct(); }, autoPlayPatience)) {
                return false;
            }
            table.headless.RunFor(2.0); // the draw board slides in, the last tile lands
            if (!table.human->luckyDominoControllers().empty()) {
                table.human->LuckyBoardDominoOnClick(table.human->luckyDominoControllers().front());
            } else if (table.LineSize() > 0 && table.FirstPlayable() != nullptr) {
                return true;
            } else {
                table.human->AutoPlay();
            }
        }
        return false;
    }
};

TEST_F(TurnBarAutoPlayTest, TheDragOfTheTurnAfterAnAutomaticPlayPlays) {
    ASSERT_TRUE(RunToHumanMove());
    const auto laid = table.LineSize();
    const auto& time = table.headless.GetEngine().GetTime();
    const auto idleFrom = time.GameTime();
    ASSERT_TRUE(table.headless.RunUntil([&] { return table.LineSize() > laid; }, barRunsOut))
        << "the full bar played for the idle human";
    EXPECT_GT(time.GameTime() - idleFrom, GameConfigs::TIME_PER_TURN / 2) << "only once the bar was full";

    ASSERT_TRUE(RunToHumanMove());
    const auto hand = table.human->dominoControllers().size();
    const auto line = table.LineSize();
    table.Drag(*table.FirstPlayable());
    table.headless.RunFor(1.0);
    EXPECT_EQ(table.human->dominoControllers().size() + 1, hand);
    EXPECT_EQ(table.LineSize(), line + 1) << "the drag played its tile";
    EXPECT_EQ(table.HighlightedOnLine(), 0U);
}

// A tile held while the bar runs out goes back at the next move of the finger, and takes the lit ends with
// it.
TEST_F(TurnBarAutoPlayTest, ATileHeldThroughTheAutomaticPlayGoesBackAndLeavesNoEndLit) {
    ASSERT_TRUE(RunToHumanMove());
    auto& tile = *table.FirstPlayable();
    const auto from = tile.GetTransform()->Position();
    table.headless.Press(table.ScreenPoint(from));
    table.headless.Step();
    ASSERT_GT(table.HighlightedOnLine(), 0U) << "the press lights the ends the tile fits";
    const auto laid = table.LineSize();
    // Moved on the moment the bar has played, before the computer's answer brings the next turn.
    ASSERT_TRUE(table.headless.RunUntil([&] { return table.LineSize() > laid; }, barRunsOut))
        << "the full bar played for the human";
    ASSERT_FALSE(table.human->IsMyTurn());

    const Engine2D::Vector3 up{from.x, from.y + 1.0F, from.z};
    table.headless.Move(table.ScreenPoint(up));
    table.headless.Step();
    table.headless.Release(table.ScreenPoint(up));
    table.headless.RunFor(1.0);
    EXPECT_EQ(table.HighlightedOnLine(), 0U);
    EXPECT_FALSE(table.human->isAutoPlay());
}

} // namespace
