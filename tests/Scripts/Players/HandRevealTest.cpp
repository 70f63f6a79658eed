// The reveal of a seat's hand at the end of a hand, for every sit position: where each tile goes, its
// scale and face, the quarter turn of the side seats, and the slide off the table afterwards.
#include "Engine/Controller/DominoController.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Transform.h"
#include "Players/HandLayout.h"
#include "Players/PlayerController.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using SitPosition = PlayerController::SitPosition;
using Engine2D::Vector3;

// What differs between the sit positions. The target is a plain function pointer, so the lambdas
// below may not capture anything.
struct RevealCase {
    SitPosition sit;
    // Each tile's target from the seat's start (X, Y), its current x and its side offset g.
    Vector3 (*target)(Vector3 start, float x, float g);
    // The shown scale is the seat's default domino scale divided by this, so a larger divisor
    // means a smaller tile.
    float scaleDivisor;
    bool sideTurn;
};

class HandRevealTest : public ::testing::TestWithParam<RevealCase> {};

TEST_P(HandRevealTest, TilesGoFaceUpToTheirTargetsAndLeaveAfterTheDelay) {
    const auto& c = GetParam();
    Engine2D::Headless headless;
    auto& graph = headless.GetEngine().GetSceneGraph();
    auto* seat = graph.CreateObject("Seat")->AddComponent<PlayerController>();
    // The start is off centre in x, and its y of -4 differs from the tiles' -4.5. A target taken
    // from the wrong one of the two would therefore miss.
    seat->SetSitPosition(c.sit, {1.0F, -4.0F, 0.0F});
    const std::vector<std::pair<int, int>> hand{{6, 2}, {3, 3}, {5, 1}};
    for (std::size_t k = 0; k < hand.size(); ++k) {
        auto* tile = graph.CreateObject("Domino")->AddComponent<DominoController>();
        tile->UseComposedStyle();
        tile->SetUpperLowerValues(hand[k].first, hand[k].second);
        tile->GetTransform()->SetPosition({static_cast<float>(k) - 1.0F, -4.5F, 0.0F});
        // Hidden first, so that the later check for visibility proves the reveal did it.
        tile->SetObserveByAll(false);
        seat->TakeIntoHand(tile);
    }
    // A tile the side layout turned already keeps its single turn.
    HandLayout::Turn(*seat->dominoControllers()[2], -90);
    // Read before the reveal, since the turn is checked as a change from this angle and not as a
    // fixed value.
    const float angleBefore = seat->dominoControllers()[0]->GetTransform()->LocalEulerAngles().z;
    std::vector<Vector3> targets;
    for (std::size_t k = 0; k < hand.size(); ++k) {
        // The side offsets for the three tiles are -1, -0.13 and 0.74. With the start at y -4, a
        // side seat's tiles go to y -5, -4.13 and -3.26, while the top and bottom seats keep each
        // tile's own x.
        targets.push_back(c.target(seat->startPosition(), static_cast<float>(k) - 1.0F,
                                   -1.0F + 0.87F * static_cast<float>(k)));
    }

    constexpr float delay = 0.5F;
    HandLayout::ShowHand(*seat, delay);
    const float m = seat->defaultDominoScale();
    // Face and scale are checked before any time runs, so they must change at once and not wait
    // for the delay.
    for (auto* tile : seat->dominoControllers()) {
        EXPECT_TRUE(tile->isObservableByAll());
        EXPECT_FLOAT_EQ(tile->GetTransform()->LocalScale().x, m / c.scaleDivisor);
    }
    const auto* first = seat->dominoControllers()[0];
    if (c.sit == SitPosition::Bottom) {
        EXPECT_TRUE(first->vBG()->ActiveSelf()) << "the upright face is back";
        EXPECT_FALSE(first->hBG()->ActiveSelf());
    }
    EXPECT_EQ(first->rotateAngle(), c.sideTurn ? -90 : 0);
    EXPECT_FLOAT_EQ(first->GetTransform()->LocalEulerAngles().z, angleBefore + (c.sideTurn ? -90.0F : 0.0F));
    // Holds for all four seats: a side seat must not add a second turn to make -180, and the top
    // and bottom seats must leave the existing turn alone.
    EXPECT_EQ(seat->dominoControllers()[2]->rotateAngle(), -90);

    // Stops at 0.45 seconds, just short of the 0.5 delay.
    headless.RunFor(delay - 0.05F);
    EXPECT_NEAR(first->GetTransform()->Position().y, -4.5F, 1e-4F) << "nothing moves before the delay";
    // Now at 0.75 seconds, so the slide to the targets must be over within a quarter of a second
    // after the delay.
    headless.RunFor(0.3);
    for (std::size_t k = 0; k < hand.size(); ++k) {
        const auto at = seat->dominoControllers()[k]->GetTransform()->Position();
        EXPECT_NEAR(at.x, targets[k].x, 1e-4F) << k;
        EXPECT_NEAR(at.y, targets[k].y, 1e-4F) << k;
    }
    // At 3.45 seconds the tiles have 0.05 left before delay + 3, which is 3.5.
    headless.RunFor(2.7);
    EXPECT_NEAR(first->GetTransform()->Position().x, targets[0].x, 1e-4F) << "still shown until delay + 3";
    // At 4.05 seconds the slide off the table, begun at 3.5, must have ended. Only x is checked,
    // as a local position.
    headless.RunFor(0.6);
    for (auto* tile : seat->dominoControllers()) {
        EXPECT_FLOAT_EQ(tile->GetTransform()->LocalPosition().x, DominoController::OUT_OF_SCREEN_X);
    }
}

// Bottom moves its tiles up by 2 and Top down by 1. Right and Left bring them 2 inwards from the
// seat's x, to -1 and 3 here, and are the only ones that turn them.
INSTANTIATE_TEST_SUITE_P(SitPositions, HandRevealTest,
                         ::testing::Values(RevealCase{SitPosition::Bottom,
                                                      [](Vector3 s, float x, float) {
                                                          return Vector3{x, s.y + 2.0F, 0.0F};
                                                      },
                                                      1.3F, false},
                                           RevealCase{SitPosition::Top,
                                                      [](Vector3 s, float x, float) {
                                                          return Vector3{x, s.y - 1.0F, 0.0F};
                                                      },
                                                      1.6F, false},
                                           RevealCase{SitPosition::Right,
                                                      [](Vector3 s, float, float g) {
                                                          return Vector3{s.x - 2.0F, s.y + g, 0.0F};
                                                      },
                                                      1.3F, true},
                                           RevealCase{SitPosition::Left,
                                                      [](Vector3 s, float, float g) {
                                                          return Vector3{s.x + 2.0F, s.y + g, 0.0F};
                                                      },
                                                      1.3F, true}));

} // namespace
