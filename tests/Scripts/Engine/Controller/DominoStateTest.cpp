// A tile's colours, drawing order, touch camera and moves, in both drawing styles where they differ.
#include "Data/GameConfigs.h"
#include "Engine/Controller/DominoController.h"
#include "Engine2D/Camera.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SortingGroup.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Transform.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Engine2D::Color;
using Engine2D::SpriteRenderer;
using Engine2D::Vector3;

// Layer of the tiles in the player's hand. Changing a tile to it also moves the tile's touch
// camera to the one tagged "Player".
constexpr std::int32_t playerDominoLayer = 8;

// Walks the object and everything below it, parents before children, and appends to the list
// without clearing it. The walk does not look at whether an object is active, so parts that are
// switched off are not skipped here.
void CollectPictures(Engine2D::GameObject& object, std::vector<SpriteRenderer*>& out) {
    for (auto* picture : object.GetComponents<SpriteRenderer>()) {
        out.push_back(picture);
    }
    for (auto* child : object.GetTransform().Children()) {
        CollectPictures(*child->GetGameObject(), out);
    }
}

class TileState : public ::testing::Test {
protected:
    Engine2D::SceneGraph& Graph() { return headless.GetEngine().GetSceneGraph(); }
    DominoController* NewTile(bool composed) {
        auto* tile = Graph().CreateObject("Domino")->AddComponent<DominoController>();
        tile->SetUpperLowerValues(4, 1);
        if (composed) {
            tile->UseComposedStyle();
        }
        return tile;
    }
    // The tag is set before the component is added, so the camera never stands in the scene
    // without the tag that tiles look for.
    Engine2D::Camera* NewCamera(const char* tag) {
        auto* object = Graph().CreateObject("Camera");
        object->SetTag(tag);
        return object->AddComponent<Engine2D::Camera>();
    }
    static std::vector<SpriteRenderer*> Pictures(DominoController& tile) {
        std::vector<SpriteRenderer*> pictures;
        CollectPictures(*tile.GetGameObject(), pictures);
        return pictures;
    }
    // Passes without checking anything if the tile has no pictures, so a test relying on it has to
    // make sure that the list is not empty.
    static void ExpectAll(DominoController& tile, Color color, const char* what) {
        for (auto* picture : Pictures(tile)) {
            EXPECT_EQ(picture->color(), color) << what << " on " << picture->GetGameObject()->Name();
        }
    }

    Engine2D::Headless headless;
};

TEST_F(TileState, GreyReachesTheFourBackgroundsAndHighlightsTintEveryPicture) {
    for (const bool composed : {false, true}) {
        auto* tile = NewTile(composed);
        // Grey is checked part by part for the composed style alone, since a whole tile has a
        // single picture and none of the four backgrounds.
        if (composed) {
            tile->TurnGray(true);
            for (auto* back : {tile->vBackBG(), tile->hBackBG()}) {
                EXPECT_EQ(back->color(), DominoController::GRAY);
            }
            // The two faces are objects, so their renderer is looked up beneath them, while the
            // two backs above are renderers already.
            for (auto* face : {tile->vBG(), tile->hBG()}) {
                EXPECT_EQ(face->GetComponentInChildren<SpriteRenderer>(true)->color(),
                          DominoController::GRAY);
            }
            tile->TurnGray(false);
            ExpectAll(*tile, DominoController::WHITE, "ungreyed");
        }
        // Two backs, two face backgrounds and four pips make at least eight pictures for a
        // composed tile. The bound also keeps the colour checks below from passing on an empty
        // list.
        ASSERT_GE(Pictures(*tile).size(), composed ? 8U : 1U);
        // The index chooses the colour: 0 is green and 1 is yellow. Switching the highlight off
        // gives white again, whichever index is passed.
        tile->Highlight(true, 0);
        EXPECT_TRUE(tile->isHighLight());
        ExpectAll(*tile, DominoController::GREEN, "index 0");
        tile->Highlight(true, 1);
        ExpectAll(*tile, DominoController::YELLOW, "index 1");
        tile->Highlight(false, 1);
        EXPECT_FALSE(tile->isHighLight());
        ExpectAll(*tile, DominoController::WHITE, "off");
        // A colour set on the tile takes the place of the default one, so index 0 is no longer
        // green after this line.
        tile->SetHighlightColor(Color{0.2F, 0.4F, 0.6F, 1.0F});
        tile->Highlight(true, 0);
        ExpectAll(*tile, tile->highlightColor(), "the tile's own highlight colour");
        tile->Highlight(false, 0);
    }
}

// A greyed tile that loses its highlight is still greyed, and looks it.
TEST_F(TileState, GreyReturnsWhenAHighlightIsRemoved) {
    auto* tile = NewTile(false);
    tile->TurnGray(true);
    // The highlight covers the grey without erasing it, and index 2 is yellow just as index 1 is.
    // Going back to white on removal would lose the grey state from view.
    tile->Highlight(true, 2);
    EXPECT_EQ(tile->spriteRenderer()->color(), DominoController::YELLOW);
    tile->Highlight(false, 2);
    EXPECT_EQ(tile->spriteRenderer()->color(), DominoController::GRAY);
}

// The cases fit -(10x + 100y), rounded with halves going to the even number. So x = 0.25 gives
// -2.5 and becomes -2, x = 0.35 gives -3.5 and becomes -4, and (1, -2) gives -10 + 200 = 190.
// Tiles lower on the screen are thus drawn over higher ones.
TEST_F(TileState, SortingOrderRoundsHalvesToEvenAndLiftsSelectedAndHighlightedTiles) {
    struct Case {
        float x;
        float y;
        int order;
    };
    auto* tile = NewTile(false);
    for (const auto& c :
         {Case{0.25F, 0.0F, -2}, Case{0.35F, 0.0F, -4}, Case{-0.25F, 0.0F, 2}, Case{0.05F, 0.0F, 0},
          Case{0.0F, 0.025F, -2}, Case{0.0F, 0.035F, -4}, Case{1.0F, -2.0F, 190}, Case{-0.45F, 0.0F, 4}}) {
        tile->GetTransform()->SetPosition({c.x, c.y, 0.0F});
        EXPECT_EQ(tile->SortingOrder(), c.order) << c.x << ", " << c.y;
    }
    // The tile still stands at the last case, x = -0.45, where 4.5 rounds to 4. That is the order
    // it must fall back to at the end of the test.
    headless.Step();
    EXPECT_EQ(tile->sorting()->sortingOrder(), 4) << "each frame applies the order";
    tile->SetIsSelect(true);
    headless.Step();
    EXPECT_EQ(tile->sorting()->sortingOrder(), GameConfigs::MAX_SORTING_ORDER);
    tile->SetIsSelect(false);
    tile->Highlight(true, 0);
    // Asked directly, the order already counts the highlight without a frame. The sorting group
    // gets it when a frame runs, hence the steps above.
    EXPECT_EQ(tile->SortingOrder(), GameConfigs::MAX_SORTING_ORDER);
    tile->Highlight(false, 0);
    EXPECT_EQ(tile->SortingOrder(), 4);
}

// The order is kept between frames; whatever moves the tile, or sets another order, must still reach it.
TEST_F(TileState, SortingOrderFollowsEveryMoveAndWinsOverAnotherOrder) {
    auto* board = Graph().CreateObject("Board");
    auto* tile = NewTile(false);
    // The false keeps the local position instead of the place in the world. This is why the tile
    // is at (1, -2) again once it is taken off the board.
    tile->GetTransform()->SetParent(&board->GetTransform(), false);
    tile->GetTransform()->SetLocalPosition({1.0F, -2.0F, 0.0F});
    headless.Step();
    ASSERT_EQ(tile->sorting()->sortingOrder(), 190);

    // The tile's own transform is not touched here. Its world position becomes (1, -1), which
    // gives -10 + 100 = 90, so an order kept from the last frame would be stale.
    board->GetTransform().SetLocalPosition({0.0F, 1.0F, 0.0F});
    headless.Step();
    EXPECT_EQ(tile->sorting()->sortingOrder(), 90) << "the board moved under it";
    // Half a turn maps the local (1, -2) to (-1, 2), and the board's offset makes it (-1, 3): 10 -
    // 300 = -290.
    board->GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 180.0F});
    headless.Step();
    EXPECT_EQ(tile->sorting()->sortingOrder(), -290) << "the board turned";
    tile->GetTransform()->SetParent(nullptr, false);
    headless.Step();
    EXPECT_EQ(tile->sorting()->sortingOrder(), 190) << "taken off the board";

    // The tile has not moved since the last frame, so watching the position alone would leave the
    // 7 in place.
    tile->sorting()->SetSortingOrder(7);
    headless.Step();
    EXPECT_EQ(tile->sorting()->sortingOrder(), 190) << "another order lasts one frame";
}

TEST_F(TileState, FlightSortsAtZeroAndLandsOnTheOrderOfItsStyle) {
    for (const bool composed : {false, true}) {
        auto* tile = NewTile(composed);
        headless.Step();
        const Vector3 end{1.0F, -2.0F, 0.0F};
        tile->MoveAndRotateTo(end, {0.0F, 0.0F, 90.0F}, {1.5F, 1.5F, 1.0F});
        // Checked in mid-flight: at 0.15 seconds the tile is still on its way, and another 0.2
        // seconds are enough for it to land.
        headless.RunFor(0.15);
        EXPECT_TRUE(tile->IsFlying());
        EXPECT_EQ(tile->sorting()->sortingOrder(), 0);
        if (!composed) {
            // A whole tile also changes the order of its own renderer, to 0 in flight and to -1
            // once landed. The sorting group follows the same course in both styles.
            EXPECT_EQ(tile->spriteRenderer()->sortingOrder(), 0);
        }
        headless.RunFor(0.2);
        EXPECT_FALSE(tile->IsFlying());
        EXPECT_NEAR(tile->GetTransform()->LocalPosition().x, end.x, 1e-4F);
        EXPECT_NEAR(tile->GetTransform()->LocalPosition().y, end.y, 1e-4F);
        EXPECT_FLOAT_EQ(tile->GetTransform()->LocalEulerAngles().z, 90.0F);
        EXPECT_FLOAT_EQ(tile->GetTransform()->LocalScale().x, 1.5F);
        EXPECT_EQ(tile->sorting()->sortingOrder(), 190);
        if (!composed) {
            EXPECT_EQ(tile->spriteRenderer()->sortingOrder(), -1);
        }
    }
}

TEST_F(TileState, HandLayerTakesEveryPartAlongAndDefaultGoesBackToTheMainCamera) {
    // Both cameras are in the scene before the tile is created, because the tile is expected to
    // hold the main one without a single frame having run.
    auto* main = NewCamera(Engine2D::Camera::MainCameraTag);
    auto* hand = NewCamera("Player");
    auto* tile = NewTile(true);
    ASSERT_EQ(tile->currentCam(), main);
    tile->ChangeLayer(playerDominoLayer);
    EXPECT_EQ(tile->currentCam(), hand);
    // The layer has to reach the nested parts as well. A part left behind would not be on the same
    // layer as the tile it belongs to.
    for (auto* picture : Pictures(*tile)) {
        EXPECT_EQ(picture->GetGameObject()->Layer(), playerDominoLayer) << picture->GetGameObject()->Name();
    }
    tile->ChangeLayer(0);
    EXPECT_EQ(tile->currentCam(), main);
    EXPECT_EQ(tile->vBG()->Layer(), 0);
    EXPECT_EQ(tile->upperDot()->GetGameObject()->Layer(), 0);
}

// The rule with cameras alone in the scene: two with the second tagged, one tagged, none tagged.
TEST_F(TileState, PlayerCameraRuleOnTheCameraCount) {
    struct Case {
        std::vector<const char*> tags;
        // Position in tags of the camera the tile should pick, or -1 when it should end up with
        // none.
        int expected;
    };
    // With one or two cameras a tagged one is found wherever it stands in the list. With three
    // cameras the tile gets none, although two of them carry the tag.
    for (const auto& c :
         {Case{{"Untagged", "Player"}, 1}, Case{{"Player"}, 0}, Case{{"Player", "Untagged"}, 0},
          Case{{"Untagged", "Untagged"}, -1}, Case{{"Untagged", "Player", "Player"}, -1}}) {
        // A separate engine for each case, so cameras of an earlier case cannot change the count
        // the rule depends on.
        Engine2D::Headless scene;
        auto& graph = scene.GetEngine().GetSceneGraph();
        std::vector<Engine2D::Camera*> cameras;
        for (const auto* tag : c.tags) {
            auto* object = graph.CreateObject("Camera");
            object->SetTag(tag);
            cameras.push_back(object->AddComponent<Engine2D::Camera>());
        }
        auto* tile = graph.CreateObject("Domino")->AddComponent<DominoController>();
        ASSERT_EQ(tile->currentCam(), nullptr) << "no camera is the main one";
        tile->ChangeLayer(playerDominoLayer);
        EXPECT_EQ(tile->currentCam(),
                  c.expected < 0 ? nullptr : cameras[static_cast<std::size_t>(c.expected)])
            << c.tags.size() << " cameras";
        // The layer is changed even in the cases where no camera is found for it.
        EXPECT_EQ(tile->GetGameObject()->Layer(), playerDominoLayer);
    }
}

TEST_F(TileState, MoveBackReturnsOnlyWithAStoredStartAndCallsBackOnce) {
    auto* tile = NewTile(false);
    int calls = 0;
    const auto count = [&calls](DominoController*) { ++calls; };
    tile->GetTransform()->SetLocalPosition({2.0F, 1.0F, 0.0F});
    // Nothing has been pressed yet, so there is no start to return to: the tile must stay where it
    // is and the callback must not run.
    tile->MoveBack(count);
    headless.RunFor(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_FLOAT_EQ(tile->GetTransform()->LocalPosition().x, 2.0F);

    // A press stores where the tile was taken from.
    tile->GetTransform()->SetLocalPosition({-1.0F, -3.0F, 0.0F});
    tile->OnMouseDown({});
    tile->GetTransform()->SetLocalPosition({2.0F, 1.0F, 0.0F});
    // From the stored start (-1, -3) to (2, 1) the tile went 3 across and 4 up, which makes a
    // distance of 5.
    EXPECT_NEAR(tile->GetDragDistance(), 5.0F, 1e-4F);
    tile->MoveBack(count);
    EXPECT_FALSE(tile->beforeDragPosition().has_value()) << "cleared at once";
    // The callback belongs to the end of the way back, which falls between 0.15 and 0.25 seconds.
    // The start is cleared long before that, as the check above shows.
    headless.RunFor(0.15);
    EXPECT_EQ(calls, 0);
    headless.RunFor(0.1);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(tile->GetTransform()->LocalPosition().x, -1.0F, 1e-4F);
    EXPECT_NEAR(tile->GetTransform()->LocalPosition().y, -3.0F, 1e-4F);
    // A whole second more shows that the callback is not repeated after the tile has arrived.
    headless.RunFor(1.0);
    EXPECT_EQ(calls, 1);

    tile->OnMouseDown({});
    tile->ReleaseUserControl(count);
    headless.RunFor(0.3);
    EXPECT_EQ(calls, 1) << "a tile that does not follow the finger is not released";
    // Selection is what lets a release take effect. It is dropped within the call, while the
    // callback waits for the tile to get back.
    tile->SetIsSelect(true);
    tile->ReleaseUserControl(count);
    EXPECT_FALSE(tile->isSelect());
    headless.RunFor(0.3);
    EXPECT_EQ(calls, 2);
}

TEST_F(TileState, MoveOutOfScreenSlidesToThirtyAfterItsDelay) {
    auto* tile = NewTile(false);
    tile->GetTransform()->SetLocalPosition({1.0F, 2.0F, 0.0F});
    tile->MoveOutOfScreen(0.4F);
    // Just short of the 0.4 seconds of delay, so the tile must not have moved at all.
    headless.RunFor(0.35);
    EXPECT_FLOAT_EQ(tile->GetTransform()->LocalPosition().x, 1.0F);
    // At 0.65 seconds the tile has to be somewhere between start and goal, which rules out a jump.
    // By 0.95 seconds it has arrived, with its height unchanged.
    headless.RunFor(0.3);
    const float x = tile->GetTransform()->LocalPosition().x;
    EXPECT_GT(x, 1.0F);
    EXPECT_LT(x, DominoController::OUT_OF_SCREEN_X);
    headless.RunFor(0.3);
    EXPECT_FLOAT_EQ(tile->GetTransform()->LocalPosition().x, DominoController::OUT_OF_SCREEN_X);
    EXPECT_FLOAT_EQ(tile->GetTransform()->LocalPosition().y, 2.0F);
}

} // namespace
