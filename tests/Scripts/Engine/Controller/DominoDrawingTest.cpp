// How a tile is drawn in both styles: whole picture face up and down, composed backgrounds and pips,
// backs and bends, the bend arithmetic, and the shared picture provider.
#include "Engine/Controller/DominoController.h"
#include "Engine/Controller/DominoFactoryController.h"
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Log.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/SpriteRenderer.h"
#include "Engine2D/Transform.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Direction = DominoController::Direction;

// Builds the expected picture name from the same prefix constant the provider uses, so Sprite(7)
// is SPRITE_PATH followed by "7" and moving the pictures does not break these tests.
std::string Sprite(int index) {
    return DominoFactoryController::SPRITE_PATH + std::to_string(index);
}
// Pip pictures are numbered by their value. The provider has names for 0 to 6, so a test expecting
// any other value must look for an empty name instead.
std::string Dot(int value) {
    return DominoFactoryController::DOT_PATH + std::to_string(value);
}

// Each test gets a fixture of its own, and so a new engine and an empty scene. The scene graph
// creates the tiles and the tests never delete them; the pointers must not be used beyond the
// fixture.
class TileScene : public ::testing::Test {
protected:
    // Makes an upright tile, drawn as one whole picture unless composed is set. No frame has run
    // on return, so tests that look at the drawing step the engine first.
    DominoController* NewTile(int upper, int lower, bool composed = false) {
        auto* tile =
            headless.GetEngine().GetSceneGraph().CreateObject("Domino")->AddComponent<DominoController>();
        tile->SetUpperLowerValues(upper, lower);
        if (composed) {
            tile->UseComposedStyle();
        }
        return tile;
    }
    // The values are given twice on purpose: giving left and right values is what lays the tile
    // flat. With the upper and lower ones alone it would show the upright background.
    DominoController* NewFlatTile(int left, int right) {
        auto* tile = NewTile(left, right, true);
        tile->SetLeftRightValues(left, right);
        return tile;
    }
    static bool Shown(const Engine2D::GameObject* part) { return part->ActiveSelf(); }
    // A back is switched on and off through the object above its renderer, so this reads the
    // parent's flag. The renderer must have a parent, as the pointer is not checked.
    static bool Shown(const Engine2D::SpriteRenderer* back) {
        return back->GetGameObject()->GetTransform().Parent()->GetGameObject()->ActiveSelf();
    }

    Engine2D::Headless headless;
};

TEST_F(TileScene, WholeTileShowsItsFaceUpAndTheBackDownWhateverItsValues) {
    for (const auto& [upper, lower] : {std::pair{0, 0}, {6, 2}, {3, 5}, {6, 6}}) {
        auto* tile = NewTile(upper, lower);
        headless.Step();
        // The expected name comes from the tile's own index. The test therefore proves that the
        // drawing follows spriteIndex, not that the index is right for the two values.
        EXPECT_EQ(tile->spriteRenderer()->sprite(), Sprite(tile->spriteIndex)) << upper << lower;
        tile->SetObserveByAll(false);
        headless.Step();
        // Picture 29 is the shared back, the last of the provider's 30, so the same name is
        // expected for all four pairs of values.
        EXPECT_EQ(tile->spriteRenderer()->sprite(), Sprite(29)) << upper << lower;
        // Giving left and right values changes the orientation and could pick a new face picture.
        // While the tile is face down the back has to win, also after another frame.
        tile->SetLeftRightValues(lower, upper);
        headless.Step();
        EXPECT_EQ(tile->spriteRenderer()->sprite(), Sprite(29)) << "turning keeps it face down";
    }
}

TEST_F(TileScene, ComposedFaceShowsTheBackgroundAndPipsOfItsOrientation) {
    auto* upright = NewTile(5, 2, true);
    auto* flat = NewFlatTile(1, 4);
    // The odd angle goes on the tile's own transform. The background's world angle is read further
    // down, and it stays 0 only if the tile cancels the 33 degrees for it.
    flat->GetTransform()->SetLocalEulerAngles({0.0F, 0.0F, 33.0F});
    headless.Step();
    EXPECT_TRUE(Shown(upright->vBG()));
    EXPECT_FALSE(Shown(upright->hBG()));
    // The four pip values 5, 2, 1 and 4 all differ, so a picture that landed on the wrong half or
    // the wrong tile would show up here.
    EXPECT_EQ(upright->upperDot()->sprite(), Dot(5));
    EXPECT_EQ(upright->lowerDot()->sprite(), Dot(2));
    EXPECT_TRUE(Shown(flat->hBG()));
    EXPECT_FALSE(Shown(flat->vBG()));
    EXPECT_EQ(flat->leftDot()->sprite(), Dot(1));
    EXPECT_EQ(flat->rightDot()->sprite(), Dot(4));
    EXPECT_FLOAT_EQ(flat->hBG()->GetTransform().EulerAngles().z, 0.0F) << "backgrounds stay upright";
    // Face up, neither back may show in either orientation, and the tile's own renderer must have
    // no picture, or the whole tile would be drawn together with its parts.
    for (auto* tile : {upright, flat}) {
        EXPECT_FALSE(Shown(tile->vBackBG()));
        EXPECT_FALSE(Shown(tile->hBackBG()));
        EXPECT_TRUE(tile->spriteRenderer()->sprite().empty()) << "no whole picture under the parts";
    }
}

// One way of lying on the table: the direction before the bend, the bend in degrees, and whether
// the upright back is the one expected. The other back must then be hidden.
struct BackCase {
    Direction direction;
    int angle;
    bool verticalBack;
};

class BackSpriteTest : public TileScene, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackSpriteTest, FaceDownShowsTheBackOfWhereTheTileLies) {
    const auto& c = GetParam();
    auto* tile = c.direction == Direction::Vertical ? NewTile(3, 1, true) : NewFlatTile(3, 1);
    // The rows with angle 0 leave the tile without any call to bend it, so they cover the plain
    // orientation and not a bend by zero degrees.
    if (c.angle != 0) {
        tile->SetRotateArround(true, c.angle);
    }
    tile->SetObserveByAll(false);
    headless.Step();
    // Both backs are compared, one with the flag and one with its opposite, so showing both or
    // neither fails as well as showing the wrong one.
    EXPECT_EQ(Shown(tile->vBackBG()), c.verticalBack);
    EXPECT_EQ(Shown(tile->hBackBG()), !c.verticalBack);
    // No frame runs between this call and the two checks: turning the tile face up has to hide the
    // backs within the call itself.
    tile->SetObserveByAll(true);
    EXPECT_FALSE(Shown(tile->vBackBG()));
    EXPECT_FALSE(Shown(tile->hBackBG()));
}

// Quarter turns exchange the two backs and half turns keep them, whichever way the tile is turned.
// An upright tile bent by 90 or -270 shows the flat back, while at 180 or -180 it keeps the
// upright one.
INSTANTIATE_TEST_SUITE_P(
    Bends, BackSpriteTest,
    ::testing::Values(BackCase{Direction::Vertical, 0, true}, BackCase{Direction::Horizontal, 0, false},
                      BackCase{Direction::Vertical, 90, false}, BackCase{Direction::Vertical, -270, false},
                      BackCase{Direction::Vertical, 270, false}, BackCase{Direction::Vertical, -90, false},
                      BackCase{Direction::Vertical, 180, true}, BackCase{Direction::Vertical, -180, true},
                      BackCase{Direction::Horizontal, 90, true}, BackCase{Direction::Horizontal, -90, true},
                      BackCase{Direction::Horizontal, 270, true}, BackCase{Direction::Horizontal, -270, true},
                      BackCase{Direction::Horizontal, 180, false},
                      BackCase{Direction::Horizontal, -180, false}));

// u, l, L, R: the tile's upper, lower, left and right values; which pip picture goes where once bent.
struct BendCase {
    Direction direction;
    int angle;
    // Tells which background is expected after the bend, and with it which pair of pip renderers
    // is read: upper and lower when true, left and right when false.
    bool verticalFace;
    // Letter of the half whose value is expected in the upper place of an upright face, or in the
    // left place of a flat one. The next letter stands for the lower or right place.
    char first;
    char second;
};

class BendFaceTest : public TileScene, public ::testing::WithParamInterface<BendCase> {};

TEST_P(BendFaceTest, BentFaceSwapsBackgroundAndPips) {
    const auto& c = GetParam();
    const bool upright = c.direction == Direction::Vertical;
    // The halves differ within each tile, 6 and 2 or 4 and 1. With equal halves a missing swap of
    // the pips would go unnoticed.
    auto* tile = upright ? NewTile(6, 2, true) : NewFlatTile(4, 1);
    // Turns a letter of the table into the value the tile holds at the moment of the call, which
    // is after the bend. Letters other than u, l and L fall through to the right value, so R needs
    // no case of its own.
    const auto valueOf = [tile](char half) {
        switch (half) {
        case 'u':
            return tile->upperValue;
        case 'l':
            return tile->lowerValue;
        case 'L':
            return tile->leftValue;
        default:
            return tile->rightValue;
        }
    };
    tile->SetRotateArround(true, c.angle);
    headless.Step();
    // Stops here if the bend was not taken, since the background and pip checks below would then
    // describe an unbent tile.
    ASSERT_TRUE(tile->isRotated());
    EXPECT_EQ(Shown(tile->vBG()), c.verticalFace);
    EXPECT_EQ(Shown(tile->hBG()), !c.verticalFace);
    // The renderers are chosen by the face after the bend, not by the direction the tile started
    // in: an upright tile turned by 90 is read from its left and right pips.
    const auto* first = c.verticalFace ? tile->upperDot() : tile->leftDot();
    const auto* second = c.verticalFace ? tile->lowerDot() : tile->rightDot();
    EXPECT_EQ(first->sprite(), Dot(valueOf(c.first)));
    EXPECT_EQ(second->sprite(), Dot(valueOf(c.second)));
}

// Angles a full turn apart share a result, such as 90 and -270. Traced for the upright 6 over 2:
// 90 gives a flat face with 6 left and 2 right, 180 an upright one with 2 over 6, and 270 a flat
// one with 2 left. The flat 4 and 1 at 90 stands upright with 1 over 4.
INSTANTIATE_TEST_SUITE_P(Table, BendFaceTest,
                         ::testing::Values(BendCase{Direction::Vertical, 90, false, 'u', 'l'},
                                           BendCase{Direction::Vertical, -270, false, 'u', 'l'},
                                           BendCase{Direction::Vertical, 180, true, 'l', 'u'},
                                           BendCase{Direction::Vertical, -180, true, 'l', 'u'},
                                           BendCase{Direction::Vertical, 270, false, 'l', 'u'},
                                           BendCase{Direction::Vertical, -90, false, 'l', 'u'},
                                           BendCase{Direction::Horizontal, 90, true, 'R', 'L'},
                                           BendCase{Direction::Horizontal, -270, true, 'R', 'L'},
                                           BendCase{Direction::Horizontal, 180, false, 'R', 'L'},
                                           BendCase{Direction::Horizontal, -180, false, 'R', 'L'},
                                           BendCase{Direction::Horizontal, 270, true, 'L', 'R'},
                                           BendCase{Direction::Horizontal, -90, true, 'L', 'R'}));

TEST_F(TileScene, BendAnglesKeepTheDividendsSignAndClearOnRequest) {
    auto* tile = NewTile(2, 1, true);
    // The angle is the total expected after the step and not the size of the step, which is 90
    // degrees each time.
    struct Step {
        bool rotateRight;
        int angle;
    };
    // Right turns go negative, left turns positive; a full turn either way is unbent again.
    for (const auto& step :
         {Step{true, -90}, Step{true, -180}, Step{true, -270}, Step{true, 0}, Step{false, 90},
          Step{false, 180}, Step{false, 270}, Step{false, 0}, Step{true, -90}, Step{false, 0}}) {
        tile->UpdateAfterRotateAround(true, step.rotateRight);
        EXPECT_EQ(tile->rotateAngle(), step.angle);
        EXPECT_EQ(tile->isRotated(), step.angle != 0);
    }
    tile->SetRotateArround(true, 270);
    // With false as first argument the bend is cleared and the angle passed along is ignored: 123
    // must not be stored.
    tile->SetRotateArround(false, 123);
    EXPECT_FALSE(tile->isRotated());
    EXPECT_EQ(tile->rotateAngle(), 0);
    tile->UpdateAfterRotateAround(true, true);
    // Clearing works here too whatever the direction says: the tile stands at -90, and a further
    // right turn would have made it -180.
    tile->UpdateAfterRotateAround(false, true);
    EXPECT_FALSE(tile->isRotated());
    EXPECT_EQ(tile->rotateAngle(), 0);

    auto* whole = NewTile(2, 1);
    whole->UpdateAfterRotateAround(true, true);
    EXPECT_FALSE(whole->isRotated()) << "the whole picture turns with the object instead";
    // Setting an angle outright is still accepted by a whole tile; the turn by steps above is what
    // it ignores.
    whole->SetRotateArround(true, 90);
    EXPECT_EQ(whole->rotateAngle(), 90);
}

TEST_F(TileScene, ProviderGivesPicturesClampsPastTheEndAndStaysOne) {
    // The test has created no provider, so asking for the instance has to be enough to get one.
    auto* provider = DominoFactoryController::Instance();
    ASSERT_NE(provider, nullptr);
    EXPECT_EQ(provider->sprites.size(), 30U);
    EXPECT_EQ(provider->dots.size(), 7U);
    EXPECT_EQ(provider->GetGameObject()->Name(), "DominoFactoryController");
    {
        // The capture covers both calls, and the log is checked after the first one to show that a
        // valid index reports nothing. The message found later must then come from index 30.
        Engine2D::ScopedLogCapture log;
        EXPECT_EQ(provider->CloneSprite(7), Sprite(7));
        EXPECT_FALSE(log->Contains("index out of rank"));
        // Index 30 is one past the end. It is clamped to 29, so a bad index gives the picture of
        // the back instead of no picture.
        EXPECT_EQ(provider->CloneSprite(30), Sprite(29));
        EXPECT_TRUE(log->Contains("==>> index out of rank 30"));
    }
    EXPECT_EQ(provider->CloneDot(0), Dot(0));
    EXPECT_EQ(provider->CloneDot(6), Dot(6));
    // Pips are not clamped as whole pictures are: a value below 0 or above 6 gives an empty name,
    // which draws nothing.
    EXPECT_TRUE(provider->CloneDot(-1).empty());
    EXPECT_TRUE(provider->CloneDot(7).empty());

    auto* second =
        headless.GetEngine().GetSceneGraph().CreateObject("Another")->AddComponent<DominoFactoryController>();
    // The object is fetched before the next frame, because the second provider is already marked
    // for destruction when AddComponent returns. The first one has to remain the shared instance
    // after that frame.
    auto* secondObject = second->GetGameObject();
    EXPECT_TRUE(secondObject->IsDestroying());
    headless.Step();
    EXPECT_EQ(DominoFactoryController::Instance(), provider);
}

// A half without a value (-1) asks the provider for a pip it does not have, so nothing is drawn there.
TEST_F(TileScene, EmptyHalfShowsNoPip) {
    auto* tile = NewTile(3, 0, true);
    // The field is written directly, past the setter, and before the tile's first frame. The
    // drawing has to read the value when the frame runs, not when the values were set.
    tile->lowerValue = -1;
    headless.Step();
    EXPECT_EQ(tile->upperDot()->sprite(), Dot(3));
    EXPECT_TRUE(tile->lowerDot()->sprite().empty());
}

} // namespace
