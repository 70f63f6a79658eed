// The top bar counts scored All Fives points up to the scoring seat's total, whoever holds the turn by then.
#include "Engine/Controller/AllFivesEffects.h"

#include "Engine2D/Ui/Text.h"
#include "tests/support/MatchTable.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::Rules::GameMode;

struct TopBarCase {
    std::pair<int, int> opening;
    int points;
};

class AllFivesTopBarTest : public testing::TestWithParam<TopBarCase> {};

TEST_P(AllFivesTopBarTest, ScoredPointsCountUpOnTheTopBar) {
    TestSupport::MatchTable table(GameMode::AllFives);
    auto& graph = table.headless.GetEngine().GetSceneGraph();
    auto* effects = graph.CreateObject("AllFivesEffects")->AddComponent<AllFivesEffects>();
    effects->game = table.game;
    effects->yourPoint = graph.CreateObject("yourPoint")->AddComponent<Engine2D::Text>();
    effects->botPoint = graph.CreateObject("botPoint")->AddComponent<Engine2D::Text>();
    table.Begin();
    table.Rig({GetParam().opening, {0, 1}, {1, 2}}, {{3, 4}, {4, 6}, {2, 6}}, -1, 0);
    table.headless.Step();
    table.PlayHuman(GetParam().opening);
    table.headless.RunFor(2.0 + 0.1 * GetParam().points);
    ASSERT_EQ(table.human->totalscore, GetParam().points);
    EXPECT_EQ(effects->yourPoint->text(), std::to_string(GetParam().points));
}

INSTANTIATE_TEST_SUITE_P(Openings, AllFivesTopBarTest,
                         testing::Values(TopBarCase{{5, 5}, 10}, TopBarCase{{0, 5}, 5}));

} // namespace
