// The human's hand through the scripted pointer: short drags return, long drags play at the nearest end,
// taps open only an empty line, greyed tiles and the new game's other tiles ignore presses; hand rows.
#include "Engine/Controller/AllFivesEffects.h"
#include "Engine/Controller/BoardLayout.h"
#include "Engine/Controller/PointAllFives.h"
#include "Engine/Rules/Scoring.h"
#include "Engine2D/Camera.h"
#include "Engine2D/Ui/CanvasGroup.h"
#include "Players/HandLayout.h"
#include "Players/HumanHandInput.h"
#include "support/MatchTable.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using Dominoes::Rules::GameMode;
using TestSupport::MatchTable;

struct InputTable {
    explicit InputTable(GameMode mode = GameMode::Block) : table(mode) {
        auto* object = table.headless.GetEngine().GetSceneGraph().CreateObject("Main Camera");
        object->SetTag(Engine2D::Camera::MainCameraTag);
        object->GetTransform().SetLocalPosition({0.0F, 0.0F, -10.0F});
        camera = object->AddComponent<Engine2D::Camera>();
        camera->SetOrthographicSize(6.0F);
        input = table.human->GetGameObject()->AddComponent<HumanHandInput>();
        input->Attach(*table.human);
        // The hand lies below the board, as on the table, so a press never lands on a laid tile.
        table.anchors[0]->SetLocalPosition({0.0F, -4.0F, 0.0F});
        table.Begin();
    }
    Engine2D::Vector2 Screen(Engine2D::Vector3 world) const {
        const auto at = camera->WorldToScreenPoint(world);
        return {at.x, at.y};
    }
    // Presses the tile, moves it `dy` world units up in small steps, and lets go.
    void Drag(DominoController* tile, float dy) {
        const auto from = tile->GetTransform()->Position();
        table.headless.Press(Screen(from));
        table.headless.Step();
        for (int i = 1; i <= 5; ++i) {
            table.headless.Move(
                Screen(from + Engine2D::Vector3{0.0F, dy * static_cast<float>(i) / 5.0F, 0.0F}));
            table.headless.Step();
        }
        table.headless.Release(Screen(from + Engine2D::Vector3{0.0F, dy, 0.0F}));
        table.headless.Step();
    }
    // Presses the tile, carries it in small steps to the world point `to`, and lets go there.
    void DragTo(DominoController* tile, Engine2D::Vector3 to) {
        const auto from = tile->GetTransform()->Position();
        to.z = from.z;
        table.headless.Press(Screen(from));
        table.headless.Step();
        for (int i = 1; i <= 5; ++i) {
            table.headless.Move(Screen(from + (to - from) * (static_cast<float>(i) / 5.0F)));
            table.headless.Step();
        }
        table.headless.Release(Screen(to));
        table.headless.Step();
    }
    void Tap(DominoController* tile) {
        table.headless.Tap(Screen(tile->GetTransform()->Position()));
        table.headless.Step();
    }
    bool HumanTurn() {
        return table.RunUntil(
            [this] { return table.human->IsMyTurn() && !table.game->IsEndingRoutineRunning(); });
    }

    // Lays [a|b] against `place` (the opening tile when none) as a seat turns it, outside any hand; with a
    // board layout attached the tile also goes to its place on the board.
    DominoController* Lay(int a, int b, DominoController* place) {
        auto* tile = table.headless.GetEngine()
                         .GetSceneGraph()
                         .CreateObject("Domino")
                         ->AddComponent<DominoController>();
        tile->SetUpperLowerValues(a, b);
        PlayerController::PlaceDomino(*tile, place, *table.history);
        tile->SetOwnership(DominoController::GameRole::History);
        table.history->Add(tile, place, true);
        return tile;
    }

    MatchTable table;
    Engine2D::Camera* camera = nullptr;
    HumanHandInput* input = nullptr;
};

// Block mode, an empty stock and a bot without a four: the human opens [4|4] and the bot passes back.
TEST(HumanInputTest, ShortDragReturnsLongDragPlaysOnTheLeftEndOfALoneDouble) {
    InputTable t;
    t.table.Rig({{4, 4}, {4, 2}, {1, 3}}, {{0, 0}, {5, 6}, {1, 1}}, 0, 0);
    auto* doubleFour = MatchTable::HeldBy(*t.table.human, {4, 4});
    t.Tap(doubleFour);
    ASSERT_EQ(t.table.history->horizontalDominoes().size(), 1U) << "a tap opens an empty line";
    ASSERT_TRUE(t.HumanTurn());
    t.table.headless.RunFor(0.5);

    auto* fourTwo = MatchTable::HeldBy(*t.table.human, {4, 2});
    const auto slot = fourTwo->GetTransform()->Position();
    t.Drag(fourTwo, 1.5F);
    t.table.headless.RunFor(0.3);
    EXPECT_EQ(t.table.human->dominoControllers().size(), 2U);
    EXPECT_NEAR(fourTwo->GetTransform()->Position().y, slot.y, 1e-3F) << "back in its slot";

    t.Tap(fourTwo);
    EXPECT_EQ(t.table.human->dominoControllers().size(), 2U) << "a tap on a laid line plays nothing";

    t.Drag(fourTwo, -2.5F);
    ASSERT_EQ(t.table.history->horizontalDominoes().size(), 2U);
    EXPECT_EQ(t.table.history->horizontalDominoes().front(), fourTwo) << "the left end is tried first";
}

TEST(HumanInputTest, GreyedTilesAndTheNewGamesOtherTilesIgnorePresses) {
    InputTable t;
    t.table.Rig({{4, 4}, {6, 6}, {1, 2}}, {{0, 0}, {5, 3}}, 0, 0, true);
    auto* doubleFour = MatchTable::HeldBy(*t.table.human, {4, 4});
    auto* doubleSix = MatchTable::HeldBy(*t.table.human, {6, 6});
    doubleFour->TurnGray(false);
    t.table.headless.Press(t.Screen(doubleFour->GetTransform()->Position()));
    t.table.headless.Step();
    EXPECT_FALSE(doubleFour->isSelect()) << "only the highest double opens a game";
    t.table.headless.Release(t.Screen(doubleFour->GetTransform()->Position()));
    t.table.headless.Step();

    auto* greyed = MatchTable::HeldBy(*t.table.human, {1, 2});
    greyed->TurnGray(true);
    t.table.headless.Press(t.Screen(greyed->GetTransform()->Position()));
    t.table.headless.Step();
    EXPECT_FALSE(greyed->isSelect());
    EXPECT_FALSE(greyed->beforeDragPosition().has_value());
    t.table.headless.Release(t.Screen(greyed->GetTransform()->Position()));
    t.table.headless.Step();

    t.Tap(doubleSix);
    EXPECT_EQ(t.table.history->horizontalDominoes().size(), 1U);
    EXPECT_EQ(t.table.history->horizontalDominoes().front(), doubleSix);
}

TEST(HumanInputTest, ReleaseWithoutAPressAndTouchesOutsideTheWindowChangeNothing) {
    InputTable t;
    t.table.Rig({{4, 4}, {4, 2}}, {{0, 0}}, 0, 0);
    t.table.headless.Release({200.0F, 900.0F});
    t.table.headless.Press({-50.0F, 2000.0F});
    t.table.headless.Move({-80.0F, 2500.0F});
    t.table.headless.Release({-80.0F, 2500.0F});
    t.table.headless.RunFor(0.5);
    EXPECT_EQ(t.table.human->dominoControllers().size(), 2U);
    EXPECT_TRUE(t.table.history->horizontalDominoes().empty());
}

// The spinner with both sides played and empty arms is an end four times over: with the far left end that
// makes five places for [1|5], of which the first four are shown.
TEST(HumanInputTest, OnlyTheFirstFourOfFiveValidEndsAreHighlightedAndPreviewed) {
    InputTable t(GameMode::AllFives);
    auto& graph = t.table.headless.GetEngine().GetSceneGraph();
    auto* effects = graph.CreateObject("AllFivesEffects")->AddComponent<AllFivesEffects>();
    effects->game = t.table.game;
    for (int i = 0; i < 5; ++i) {
        auto* object = graph.CreateObject("PointAllFives");
        auto* label = object->AddComponent<PointAllFives>();
        label->canvasGroup = object->AddComponent<Engine2D::CanvasGroup>();
        label->canvasGroup->SetAlpha(0.0F);
        effects->pointAllFiveses.push_back(label);
    }
    t.input->effects = effects;
    t.table.Rig({{1, 5}, {0, 2}}, {{2, 2}, {6, 6}}, 0, 0);
    auto* spinner = t.Lay(5, 5, nullptr);
    auto* right = t.Lay(5, 2, spinner);
    auto* left = t.Lay(3, 1, t.Lay(5, 3, spinner));
    t.table.human->ShowPlayable();
    auto* pressed = MatchTable::HeldBy(*t.table.human, {1, 5});
    const auto places = t.table.human->ListOfValidPlaces(pressed);
    ASSERT_TRUE(places.has_value());
    ASSERT_EQ(places->size(), 5U);
    ASSERT_EQ((*places)[0], left);

    t.table.headless.Press(t.Screen(pressed->GetTransform()->Position()));
    t.table.headless.Step();
    ASSERT_TRUE(pressed->isSelect());
    t.table.headless.RunFor(0.6);
    EXPECT_TRUE(left->isHighLight());
    EXPECT_TRUE(spinner->isHighLight());
    EXPECT_FALSE(right->isHighLight());
    const auto& line = t.table.history->GetLine();
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(effects->pointAllFiveses[i]->Alpha(), 1.0F) << i;
        EXPECT_EQ(effects->pointAllFiveses[i]->point,
                  Dominoes::Rules::GetSumDominoeClickedAllFives(line, pressed->GetTile(),
                                                                t.table.history->IndexOf((*places)[i])));
    }
    EXPECT_FLOAT_EQ(effects->pointAllFiveses[4]->Alpha(), 0.0F) << "the fifth place gets no preview";

    t.table.headless.Release(t.Screen(pressed->GetTransform()->Position()));
    t.table.headless.Step();
    EXPECT_FALSE(left->isHighLight());
    EXPECT_FALSE(spinner->isHighLight());
    EXPECT_EQ(t.table.human->dominoControllers().size(), 2U) << "a tap on a laid line plays nothing";
    for (const auto* label : effects->pointAllFiveses) {
        EXPECT_FLOAT_EQ(label->Alpha(), 0.0F) << "a press that played nothing leaves no preview behind";
    }
}

// A tile that fits two ends goes to the one it is let go nearest, at either end of the line and at either
// arm of the spinner: [3|2] fits the left 2 and the right 3, [4|1] the top 4 and the bottom 1.
TEST(HumanInputTest, ALongDragPlaysAtTheValidEndNearestToWhereItIsLetGo) {
    enum class End {
        Left,
        Right,
        Top,
        Bottom
    };
    struct Case {
        std::pair<int, int> tile;
        End end;
    };
    for (const auto& c : {Case{{3, 2}, End::Left}, Case{{3, 2}, End::Right}, Case{{4, 1}, End::Top},
                          Case{{4, 1}, End::Bottom}}) {
        InputTable t(GameMode::AllFives);
        auto* layout = t.table.history->GetGameObject()->AddComponent<BoardLayout>();
        layout->Attach(*t.table.history);
        layout->mainCamera = t.camera;
        t.table.Rig({{3, 2}, {4, 1}}, {{6, 6}, {0, 0}}, 0, 0);
        auto* spinner = t.Lay(5, 5, nullptr);
        t.Lay(5, 2, spinner);
        t.Lay(5, 3, spinner);
        t.Lay(5, 4, spinner);
        t.Lay(5, 1, spinner);
        t.table.human->ShowPlayable();
        t.table.headless.RunFor(0.5);
        const auto& history = *t.table.history;
        const auto row = [&] {
            return c.end == End::Left || c.end == End::Right ? history.horizontalDominoes()
                                                             : history.verticalDominoes();
        };
        const bool front = c.end == End::Left || c.end == End::Top;
        const auto* target = front ? row().front() : row().back();
        // The unused pair of a tile's values is -1 each; the other half of every end tile is a five.
        const auto& face = target->GetTile();
        const int open = face.upperValue + face.lowerValue + face.leftValue + face.rightValue + 2 - 5;
        ASSERT_EQ(open, c.end == End::Left    ? 2
                        : c.end == End::Right ? 3
                        : c.end == End::Top   ? 4
                                              : 1)
            << "the line is laid as the case expects";

        auto* dragged = MatchTable::HeldBy(*t.table.human, c.tile);
        t.DragTo(dragged, target->GetTransform()->Position());
        t.table.headless.RunFor(0.5);
        const auto* laid = front ? row().front() : row().back();
        EXPECT_EQ(laid, dragged) << "[" << c.tile.first << "|" << c.tile.second << "] towards end "
                                 << static_cast<int>(c.end);
    }
}

// The opening double flies to the table while the computer seat holds the turn: neither the flying tile
// nor the hand answers, and the hand plays on normally once the turn comes back.
TEST(HumanInputTest, PressesDuringAFlightOrAfterTheTurnEndedAreIgnored) {
    InputTable t;
    auto* layout = t.table.history->GetGameObject()->AddComponent<BoardLayout>();
    layout->Attach(*t.table.history);
    layout->mainCamera = t.camera;
    t.table.Rig({{4, 4}, {4, 2}, {1, 3}}, {{4, 6}, {0, 0}, {5, 5}}, 0, 0);
    auto* doubleFour = MatchTable::HeldBy(*t.table.human, {4, 4});
    auto* fourTwo = MatchTable::HeldBy(*t.table.human, {4, 2});
    t.Tap(doubleFour);
    ASSERT_EQ(t.table.history->horizontalDominoes().size(), 1U);
    ASSERT_TRUE(doubleFour->IsFlying());
    ASSERT_FALSE(t.table.human->IsMyTurn());

    t.Drag(doubleFour, 3.0F);
    t.Drag(fourTwo, 2.5F);
    EXPECT_FALSE(fourTwo->isSelect());
    EXPECT_EQ(t.table.history->horizontalDominoes().size(), 1U);
    EXPECT_EQ(t.table.human->dominoControllers().size(), 2U);
    EXPECT_EQ(t.table.history->horizontalDominoes().front(), doubleFour);

    ASSERT_TRUE(t.HumanTurn());
    t.table.headless.RunFor(0.5);
    ASSERT_EQ(t.table.history->horizontalDominoes().size(), 2U) << "the computer seat played [4|6]";
    t.Drag(fourTwo, 2.5F);
    EXPECT_EQ(t.table.history->horizontalDominoes().size(), 3U);
    EXPECT_EQ(t.table.human->dominoControllers().size(), 1U);
}

// A bottom hand growing from 7 to 8 tiles turns to rows of six at half scale, and back at 7.
TEST(HumanInputTest, BottomHandSwitchesToRowsOfSixAtEightTiles) {
    InputTable t;
    t.table.Rig({{0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {1, 2}}, {{6, 6}}, -1, 0);
    auto& human = *t.table.human;
    const float angleBefore = human.dominoControllers().front()->GetTransform()->LocalEulerAngles().z;
    auto* extra = t.table.tiles->DrawCard();
    ASSERT_NE(extra, nullptr);
    human.TakeIntoHand(extra);
    human.Rearrange();
    const float m = human.defaultDominoScale();
    for (std::size_t k = 0; k < human.dominoControllers().size(); ++k) {
        const auto* tile = human.dominoControllers()[k];
        EXPECT_FLOAT_EQ(tile->GetTransform()->LocalScale().x, m * 0.5F);
        EXPECT_FALSE(tile->isRotateLarger8());
        const float row = k < 6 ? 0.0F : 1.0F;
        EXPECT_NEAR(tile->GetTransform()->Position().y, human.startPosition().y + 0.5F - 0.7F * row, 1e-4F);
    }
    EXPECT_NEAR(human.dominoControllers()[6]->GetTransform()->Position().x, -2.5F * 1.2F, 1e-4F);
    EXPECT_FLOAT_EQ(human.dominoControllers().front()->GetTransform()->LocalEulerAngles().z,
                    angleBefore - 90.0F);

    human.LetGo(human.dominoControllers().back());
    human.Rearrange();
    const auto* first = human.dominoControllers().front();
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalScale().x, m / 1.2F);
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalEulerAngles().z, angleBefore);
    EXPECT_FALSE(first->isRotated());
    EXPECT_NEAR(first->GetTransform()->Position().x, -3.0F, 1e-4F);
}

} // namespace
