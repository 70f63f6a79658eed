// Transforms: world placement through rotated and scaled parents, reparenting and sibling order.
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"

#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

using namespace Engine2D;

// Small hierarchies are built in a headless engine and their world placement is compared with
// values worked out by hand. Positions go through sines, cosines and divisions by scale, so
// vectors are compared within a tolerance. The tests cover reading and setting world values,
// placements remembered between reads, the version number that tells readers of a change, and the
// rules for parents and siblings.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4F);
    EXPECT_NEAR(actual.y, expected.y, 1e-4F);
    EXPECT_NEAR(actual.z, expected.z, 1e-4F);
}

class TransformTest : public ::testing::Test {
protected:
    Transform& Make(const char* name, Transform* parent = nullptr) {
        return scene.CreateObject(name, parent)->GetTransform();
    }
    Headless headless;
    // Refers into the engine above, so it must be declared after it: members are initialised in
    // the order of declaration.
    SceneGraph& scene = headless.GetEngine().GetSceneGraph();
};

TEST_F(TransformTest, WorldPositionFollowsTheParentsMoveRotationAndScale) {
    Transform& table = Make("table");
    table.SetLocalPosition({10.0F, 5.0F, 1.0F});
    table.SetLocalEulerAngles({0.0F, 0.0F, 90.0F});
    table.SetLocalScale({2.0F, 2.0F, 1.0F});
    Transform& tile = Make("tile", &table);
    tile.SetLocalPosition({1.0F, 0.0F, 0.5F});

    // Scale, turn, then move: (1, 0) doubles to (2, 0), turns to (0, 2) and lands on (10, 7).
    // Depth is 0.5 times 1 plus 1.
    ExpectNear(tile.Position(), {10.0F, 7.0F, 1.5F});
    ExpectNear(tile.EulerAngles(), {0.0F, 0.0F, 90.0F});
    ExpectNear(tile.LossyScale(), {2.0F, 2.0F, 1.0F});

    tile.SetPosition({8.0F, 5.0F, 1.0F});
    // The way back: (8, 5) lies (-2, 0) from the table, which turns back to (0, 2) and halves to
    // (0, 1).
    ExpectNear(tile.LocalPosition(), {0.0F, 1.0F, 0.0F});
    ExpectNear(table.InverseTransformPoint(table.TransformPoint({3.0F, -4.0F, 2.0F})), {3.0F, -4.0F, 2.0F});
}

// World placement is remembered between reads; every change above a transform must reach it.
TEST_F(TransformTest, WorldPlacementReadEarlierFollowsLaterChangesAbove) {
    Transform& table = Make("table");
    Transform& hand = Make("hand", &table);
    Transform& tile = Make("tile", &hand);
    tile.SetLocalPosition({1.0F, 0.0F, 0.0F});
    // This read matters: it makes the transform remember a placement that the changes below must
    // outdate.
    ExpectNear(tile.Position(), {1.0F, 0.0F, 0.0F});

    table.SetLocalPosition({10.0F, 0.0F, 0.0F});
    ExpectNear(tile.Position(), {11.0F, 0.0F, 0.0F});
    hand.SetLocalEulerAngles({0.0F, 0.0F, 90.0F});
    ExpectNear(tile.Position(), {10.0F, 1.0F, 0.0F});
    table.SetLocalScale({3.0F, 3.0F, 1.0F});
    // The point is (2, 0) in the hand, turns to (0, 2), triples to (0, 6) and moves by 10.
    ExpectNear(tile.TransformPoint({1.0F, 0.0F, 0.0F}), {10.0F, 6.0F, 0.0F});

    Transform& board = Make("board");
    board.SetLocalPosition({-5.0F, 0.0F, 0.0F});
    ExpectNear(tile.Position(), {10.0F, 3.0F, 0.0F});
    // With false the hand keeps its local turn and takes on the board's placement, so the tile
    // goes to (-5, 1).
    hand.SetParent(&board, false);
    ExpectNear(tile.Position(), {-5.0F, 1.0F, 0.0F});
    board.SetPosition({0.0F, 2.0F, 0.0F});
    ExpectNear(tile.Position(), {0.0F, 3.0F, 0.0F});
    ExpectNear(hand.InverseTransformPoint(tile.Position()), {1.0F, 0.0F, 0.0F});
}

// A reader keeping something derived from a world placement relies on the version moving on every change
// that reaches it, and on nothing else.
TEST_F(TransformTest, WorldVersionMovesOnEveryChangeThatReachesTheTransform) {
    Transform& table = Make("table");
    Transform& hand = Make("hand", &table);
    Transform& tile = Make("tile", &hand);
    Transform& other = Make("other");
    // The changes run in this order on the same objects, at different heights above the tile.
    // Moving the hand under another parent counts even though it asks for the world placement to
    // stay.
    const std::function<void()> changes[] = {
        [&] {
            table.SetLocalPosition({1.0F, 0.0F, 0.0F});
        },
        [&] {
            hand.SetLocalEulerAngles({0.0F, 0.0F, 90.0F});
        },
        [&] {
            table.SetLocalScale({2.0F, 2.0F, 1.0F});
        },
        [&] {
            tile.SetPosition({0.0F, 5.0F, 0.0F});
        },
        [&] { hand.SetParent(&other, true); },
        [&] {
            other.SetLocalPosition({0.0F, 3.0F, 0.0F});
        },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        (void)tile.Position();
        // The placement is read before and after each change, so the version is compared between
        // two settled states.
        const auto before = tile.WorldVersion();
        changes[i]();
        (void)tile.Position();
        EXPECT_NE(tile.WorldVersion(), before) << "change " << i;
    }
    const auto settled = tile.WorldVersion();
    table.SetLocalPosition({9.0F, 0.0F, 0.0F});
    // Writing back the value it already has must not move the version, though this object is now
    // above the tile.
    other.SetLocalPosition(other.LocalPosition());
    (void)tile.Position();
    EXPECT_EQ(tile.WorldVersion(), settled) << "the table is no longer above it; same values change nothing";
}

TEST_F(TransformTest, ReparentingKeepsWorldPlacementOrLocalValuesAsAsked) {
    Transform& board = Make("board");
    board.SetLocalPosition({100.0F, 0.0F, 0.0F});
    board.SetLocalEulerAngles({0.0F, 0.0F, 30.0F});
    board.SetLocalScale({0.5F, 0.5F, 1.0F});

    struct Case {
        bool worldPositionStays;
        Vector3 expectedWorld;
    };
    for (const Case c : {Case{true, {3.0F, 4.0F, 0.0F}},
                         Case{false, {100.0F + 0.5F * 0.5980762F, 0.5F * 4.9641016F, 0.0F}}}) {
        Transform& tile = Make("tile");
        tile.SetLocalPosition({3.0F, 4.0F, 0.0F});
        tile.SetParent(&board, c.worldPositionStays);
        ExpectNear(tile.Position(), c.expectedWorld);
        if (c.worldPositionStays) {
            ExpectNear(tile.EulerAngles(), {0.0F, 0.0F, 0.0F});
            ExpectNear(tile.LossyScale(), Vector3::One());
        } else {
            ExpectNear(tile.LocalPosition(), {3.0F, 4.0F, 0.0F});
        }
        // Without a second argument the world placement stays, so leaving the board moves nothing
        // in either case.
        tile.SetParent(nullptr);
        ExpectNear(tile.Position(), c.expectedWorld);
    }
}

TEST_F(TransformTest, ParentingUnderItselfOrADescendantIsRefused) {
    Transform& a = Make("a");
    Transform& b = Make("b", &a);
    EXPECT_THROW(a.SetParent(&a), std::invalid_argument);
    EXPECT_THROW(a.SetParent(&b), std::invalid_argument);
    // A refused call leaves the hierarchy as it was.
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(a.Parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrderCanBeChangedAndIndexesClamp) {
    Transform& hand = Make("hand");
    Transform& t0 = Make("t0", &hand);
    Transform& t1 = Make("t1", &hand);
    Transform& t2 = Make("t2", &hand);
    t2.SetAsFirstSibling();
    EXPECT_EQ(hand.Children(), (std::vector<Transform*>{&t2, &t0, &t1}));
    // 99 is cut down to the last place, 2, which gives t0, t1, t2.
    t2.SetSiblingIndex(99);
    EXPECT_EQ(t2.GetSiblingIndex(), 2U);
    t1.SetSiblingIndex(0);
    EXPECT_EQ(hand.GetChild(0), &t1);
    // Reading is strict where moving clamps: three children have the indexes 0 to 2.
    EXPECT_THROW(hand.GetChild(3), std::out_of_range);

    // A root created after the hand, so the hand has something to move past. Roots are ordered
    // like siblings.
    Make("other");
    hand.SetAsLastSibling();
    EXPECT_EQ(scene.Roots().back(), &hand);
}

TEST_F(TransformTest, ActivityFollowsTheNewParent) {
    GameObject* hidden = scene.CreateObject("hidden");
    hidden->SetActive(false);
    GameObject* tile = scene.CreateObject("tile");
    tile->GetTransform().SetParent(&hidden->GetTransform());
    // The tile's own flag was never changed; only the inactive parent hides it, so it shows again
    // once detached.
    EXPECT_FALSE(tile->ActiveInHierarchy());
    tile->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(tile->ActiveInHierarchy());
}

} // namespace
