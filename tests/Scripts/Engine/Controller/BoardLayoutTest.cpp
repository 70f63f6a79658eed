// Board layout on world positions: where the chain bends, what is never a turn point, centring, the All
// Fives shift, the camera's growth, and the laid tile's flight.
#include "Data/GameConfigs.h"
#include "Engine/Controller/HistoryController.h"
#include "support/BoardFixture.h"
#include "support/MatchTable.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

using Dominoes::Rules::GameMode;
using Dominoes::Rules::PositionInHistory;
using TestSupport::BoardFixture;

// In world units, well below a tile's width of 0.825 at the table's scale.
constexpr float tol = 1e-3F;
// Half a tile's width at the table's scale: the pivot's distance from the turn point.
constexpr float h = 1.5F * 0.5F * 0.55F;
// Distance between the centres of two tiles laid end to end: scale 1.5 times length 1.11. Beside a
// crosswise double it is 1.5 x (1.11 + 0.55) / 2 = 1.245, the other spacing used below.
constexpr float step = 1.665F;

void ExpectAt(const DominoController* tile, float x, float y) {
    const auto at = BoardFixture::At(tile);
    EXPECT_NEAR(at.x, x, tol);
    EXPECT_NEAR(at.y, y, tol);
}

// fmod keeps the sign of its first argument, so two full turns are added first: -90 becomes 630
// and then 270. Equal poses then compare equal however the angle was stored.
float Turn(const DominoController* tile) {
    return std::fmod(tile->GetTransform()->LocalEulerAngles().z + 720.0F, 360.0F);
}

// Straight chain [1|2][2|3][3|4][4|5][5|6][6|0] running right from x = 0, bent without centring.
TEST(BoardLayoutTest, ChainRightKeepsTheFirstTileBeyondTheEdgeInLineAndTurnsTheRestDown) {
    // Centring is switched off with the last argument, so the opening stays at x = 0 and the
    // expected places can be worked out from the spacing alone.
    BoardFixture board;
    std::vector<DominoController*> chain{board.Open(1, 2, false)};
    ASSERT_EQ(board.history->GetLine().EndValue(PositionInHistory::Right), 2);
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 0}}) {
        chain.push_back(board.Lay(a, b, PositionInHistory::Right, false));
    }
    // Recorded before the bend, because a tile's own angle depends on which way round its values
    // lie. The checks afterwards are relative to it.
    std::vector<float> laidTurns;
    for (const auto* tile : chain) {
        laidTurns.push_back(Turn(tile));
    }
    // The two layout steps are called separately so that the turn point can be seen between them;
    // the second one clears it.
    board.layout->FindBoundaryPosition(*board.history);
    ASSERT_TRUE(board.layout->rightMost);
    EXPECT_NEAR(board.layout->rightMost->x, 3.0F * step, tol);
    // The chain has grown to the right alone, so the left side has no turn point.
    EXPECT_FALSE(board.layout->leftMost);
    board.layout->FixShapeBaseOnBoundary(*board.history);

    // The tile at the turn point, index 3, still belongs to the straight part and keeps both its
    // place and its angle.
    for (int i = 0; i <= 3; ++i) {
        ExpectAt(chain[static_cast<std::size_t>(i)], static_cast<float>(i) * step, 0.0F);
        EXPECT_FLOAT_EQ(Turn(chain[static_cast<std::size_t>(i)]), laidTurns[static_cast<std::size_t>(i)]);
    }
    // The pivot lies half a tile's width past the turn tile's centre: 4.995 + 0.4125 = 5.4075. A
    // later tile's distance beyond the pivot becomes its distance below it, so the tile once at x
    // = 6.66 ends at y = -1.2525 and the one at 8.325 at y = -2.9175.
    const float pivotX = 3.0F * step + h;
    ExpectAt(chain[4], pivotX, -(4.0F * step - pivotX));
    ExpectAt(chain[5], pivotX, -(5.0F * step - pivotX));
    EXPECT_NEAR(Turn(chain[4]), std::fmod(laidTurns[4] + 270.0F, 360.0F), tol) << "a clockwise quarter";
    EXPECT_FALSE(board.layout->rightMost) << "turn points are found afresh for every layout";
}

// The double is the first tile past the edge but is passed over, so the tile after it becomes the
// turn point and stays in line too. The bend starts one tile later than it would in a chain
// without doubles.
TEST(BoardLayoutTest, CrosswiseDoubleBeyondTheEdgeIsNeverTheTurnPoint) {
    BoardFixture board;
    board.Open(1, 2, false);
    board.Lay(2, 3, PositionInHistory::Right, false);
    board.Lay(3, 4, PositionInHistory::Right, false);
    auto* doubleFour = board.Lay(4, 4, PositionInHistory::Right, false);
    auto* fourFive = board.Lay(4, 5, PositionInHistory::Right, false);
    auto* fiveSix = board.Lay(5, 6, PositionInHistory::Right, false);
    // 3.33 for the two lengthwise steps and 1.245 to the crosswise double give 4.575; the next
    // tile is at 5.82.
    const float doubleX = 2.0F * step + 1.245F;
    // If the double did not lie past the bound, the checks below would pass without testing the
    // rule.
    ASSERT_GT(doubleX, board.layout->rightBound);
    board.layout->FindBoundaryPosition(*board.history);
    ASSERT_TRUE(board.layout->rightMost);
    EXPECT_NEAR(board.layout->rightMost->x, doubleX + 1.245F, tol);
    board.layout->FixShapeBaseOnBoundary(*board.history);
    ExpectAt(doubleFour, doubleX, 0.0F);
    ExpectAt(fourFive, doubleX + 1.245F, 0.0F);
    // Down from the pivot by what is left of one step after half a width: 1.665 - 0.4125 = 1.2525.
    ExpectAt(fiveSix, doubleX + 1.245F + h, -(step - h));
}

// A long chain to the left turns up, and right again at the top: centring moves the opening tile right.
TEST(BoardLayoutTest, BentBoardIsCentredOnItsBoundingBox) {
    BoardFixture board;
    auto* opening = board.Open(0, 1);
    const auto chain = BoardFixture::WholeSetChain();
    std::size_t laid = 0;
    for (const auto& [a, b] : chain) {
        // Skips the opening tile whichever way round the chain lists it, as it is already on the
        // table, and stops after 14 plays.
        if (!(a == 0 && b == 1) && !(a == 1 && b == 0) && laid < 14) {
            // Read again for each tile, since every play changes the open end. A tile that does
            // not fit is passed over and not tried again.
            const int open = board.history->GetLine().EndValue(PositionInHistory::Left);
            if (a != open && b != open) {
                continue;
            }
            board.Lay(a, b, PositionInHistory::Left);
            ++laid;
        }
    }
    board.Settle();
    // Makes sure enough tiles found a place for the left branch to be long.
    ASSERT_GE(laid, 8U);
    const auto box = BoardFixture::BoxOf(*board.history);
    // The two edges sum to zero exactly when the box's middle is at zero.
    EXPECT_NEAR(box.minX + box.maxX, 0.0F, tol);
    EXPECT_NEAR(box.minY + box.maxY, 0.0F, tol);
    EXPECT_GT(BoardFixture::At(opening).x, 0.0F) << "the long left branch pushes the board right";
    const auto& left = board.history->horizontalDominoes();
    // The horizontal list runs from left to right, so its front is the tile laid last on the left.
    EXPECT_GT(BoardFixture::At(left.front()).y, BoardFixture::At(opening).y) << "the left branch runs up";
}

// Expected x of the opening's centre in the history's positions. In All Fives it is -0.8325, half
// a tile's length, which puts the opening's right edge, where it meets the spinner, at x = 0.
struct ShiftCase {
    GameMode mode;
    float openingX;
};

class SpinnerShiftTest : public testing::TestWithParam<ShiftCase> {};

// [1|2] then the double [2|2], the spinner one place right of the opening.
TEST_P(SpinnerShiftTest, OnlyAllFivesShiftsTheChainToTheSpinner) {
    BoardFixture board(GetParam().mode);
    board.Open(1, 2, false);
    board.Lay(2, 2, PositionInHistory::Right, false);
    board.Lay(2, 3, PositionInHistory::Right, false);
    ASSERT_NE(board.history->spinner(), nullptr) << "every mode has a spinner; only All Fives opens arms";
    EXPECT_NEAR(board.history->horizontalPositions().front().x, GetParam().openingX, tol);
}

INSTANTIATE_TEST_SUITE_P(Modes, SpinnerShiftTest,
                         testing::Values(ShiftCase{GameMode::AllFives, -0.5F * 1.5F * 1.11F},
                                         ShiftCase{GameMode::Block, 0.0F}, ShiftCase{GameMode::Draw, 0.0F}));

TEST(BoardLayoutTest, CameraGrowsInSmallStepsUntilTheBoardFits) {
    BoardFixture board;
    board.Open(1, 2);
    EXPECT_FLOAT_EQ(board.camera->orthographicSize(), GameConfigs::BEGIN_CAM_SIZE) << "one tile fits";
    for (const auto& [a, b] : std::vector<std::pair<int, int>>{{2, 3}, {3, 4}, {4, 5}, {5, 6}}) {
        board.Lay(a, b, PositionInHistory::Right);
    }
    const float size = board.camera->orthographicSize();
    ASSERT_GT(size, GameConfigs::BEGIN_CAM_SIZE);
    // The growth must be a whole number of camera steps. The tolerance is there for the rounding
    // of repeated float additions.
    const float steps = (size - GameConfigs::BEGIN_CAM_SIZE) / BoardLayout::CAMERA_STEP;
    EXPECT_NEAR(steps, std::round(steps), 1e-2F);
    const auto box = BoardFixture::BoxOf(*board.history);
    EXPECT_TRUE(board.Fits(box, size));
    // One step smaller must fail to fit, which rules out a camera that simply grows too far.
    EXPECT_FALSE(board.Fits(box, size - BoardLayout::CAMERA_STEP)) << "no bigger than needed";
}

TEST(BoardLayoutTest, NextHandStartsAgainAtTheBeginningSize) {
    TestSupport::MatchTable table(GameMode::Draw);
    auto* camera = table.headless.GetEngine().GetSceneGraph().CreateObject("Main Camera");
    camera->SetTag(Engine2D::Camera::MainCameraTag);
    table.game->SetMainCamera(camera->AddComponent<Engine2D::Camera>());
    // The layout is added and attached by hand and given the same camera as the game, so that
    // resetting the hand acts on the camera checked at the end.
    auto* layout = table.history->GetGameObject()->AddComponent<BoardLayout>();
    layout->Attach(*table.history);
    layout->mainCamera = table.game->mainCamera();
    table.Begin();
    // Stands in for a board that grew during play. It is set after Begin, so the beginning size
    // found at the end can come from ResetHand alone.
    table.game->mainCamera()->SetOrthographicSize(9.35F);
    table.game->ResetHand();
    EXPECT_FLOAT_EQ(table.game->mainCamera()->orthographicSize(), GameConfigs::BEGIN_CAM_SIZE);
}

// The laid tile starts where it was, upright, at its old scale, and lands on its place in 0.3 s.
TEST(BoardLayoutTest, LaidTileFliesFromWhereItWasToItsPlace) {
    BoardFixture board;
    board.Open(1, 2);
    board.Settle();
    auto* tile = board.NewTile(2, 5);
    tile->GetTransform()->SetLocalPosition({1.0F, -7.0F, 0.0F});
    tile->GetTransform()->SetLocalScale({1.6F, 1.6F, 0.0F});
    // A copy is turned to put its 2 against the open 2 of [1|2] and then handed back to the tile.
    // The copy is kept because the final angle depends on it: left 2 and right 5 give 270 degrees.
    auto turned = tile->GetTile();
    ASSERT_TRUE(Dominoes::Rules::OrientForEnd(turned, board.history->GetLine(), 0, PositionInHistory::Right));
    tile->SetTile(turned);
    board.history->Add(tile, board.history->TileAt(0), true);
    // No frame has run since Add, so the tile must still show its old pose even though its place
    // on the board is already decided.
    ExpectAt(tile, 1.0F, -7.0F);
    EXPECT_FLOAT_EQ(tile->GetTransform()->LocalScale().x, 1.6F);
    EXPECT_FLOAT_EQ(tile->GetTransform()->LocalEulerAngles().z, 0.0F);
    EXPECT_TRUE(tile->IsFlying());
    // Just past the 0.3 s flight.
    board.headless.RunFor(0.31);
    EXPECT_FALSE(tile->IsFlying());
    EXPECT_FLOAT_EQ(tile->GetTransform()->LocalScale().x, 1.5F);
    const auto box = BoardFixture::BoxOf(*board.history);
    EXPECT_NEAR(box.minX + box.maxX, 0.0F, tol) << "landed on the centred board";
    EXPECT_FLOAT_EQ(Turn(tile), std::fmod(turned.leftValue > turned.rightValue ? 90.0F : 270.0F, 360.0F));
}

} // namespace
