// World sprites: drawing order by layer, order and hierarchy, sorting groups, culling, picture sizes.
#include "Engine2D/Log.h"
#include "Engine2D/SortingGroup.h"
#include "Engine2D/SpriteDrawList.h"
#include "Engine2D/SpritePictures.h"
#include "Engine2D/SpriteSortingLayers.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

using Engine2D::SpriteRenderer;
using Names = std::vector<std::string>;

// Sprites are placed in a small UI scene and the tests compare what the draw list collects for the
// scene's camera, reduced to object names in drawing order. Add makes sprites that differ only in
// layer, order and place in the hierarchy, so those alone decide the result. The sorting layers
// are shared static state, set before each test and put back to the single default layer
// afterwards. The picture size tests build a renderer with no object behind it and clear the
// pictures first.
class SpriteTest : public testing::Test {
protected:
    // The order of this list is the drawing order: Default lies at the back and Hand in front.
    void SetUp() override { Engine2D::SpriteSortingLayers::Set({"Default", "Table", "Hand"}); }
    void TearDown() override { Engine2D::SpriteSortingLayers::Set({"Default"}); }

    // The size is set explicitly so that it does not depend on the picture; a null parent makes a
    // root object.
    SpriteRenderer* Add(const std::string& name, const std::string& layer, std::int32_t order,
                        Engine2D::Transform* parent = nullptr) {
        auto* sprite = ui.Graph().CreateObject(name, parent)->AddComponent<SpriteRenderer>("Test/Square");
        sprite->SetSortingLayerName(layer);
        sprite->SetSortingOrder(order);
        sprite->SetSize({1, 1});
        return sprite;
    }
    Names DrawOrder() {
        Names names;
        for (const auto& item : Engine2D::SpriteDrawList::Collect(ui.Graph(), *ui.camera)) {
            names.push_back(item.sprite->GetGameObject()->Name());
        }
        return names;
    }

    TestSupport::UiTestScene ui;
};

TEST_F(SpriteTest, DrawsByLayerThenOrderThenHierarchy) {
    Add("HandTile", "Hand", 0);
    Add("Felt", "Default", 5);
    Add("TableLate", "Table", 2);
    // An order counts only within its layer, so Felt with order 5 still lies below this one with
    // order 1. TableLate and TableTieFirst tie at Table 2 and keep the order they were created in.
    Add("TableEarly", "Table", 1);
    Add("TableTieFirst", "Table", 2);
    EXPECT_EQ(DrawOrder(), (Names{"Felt", "TableEarly", "TableLate", "TableTieFirst", "HandTile"}));
}

TEST_F(SpriteTest, ASortingGroupKeepsATilesPartsTogether) {
    // Two overlapping tiles whose parts use the same orders: without groups their pips would interleave.
    for (const char* tile : {"A", "B"}) {
        Engine2D::GameObject* root = ui.Graph().CreateObject(tile);
        // The group's order places the whole tile: B with 0 goes below A with 1 although A was
        // created first.
        root->AddComponent<Engine2D::SortingGroup>()->SetSortingOrder(tile[0] == 'A' ? 1 : 0);
        // The pips are created before the face, so only their higher order can put them on top.
        Add(std::string(tile) + "Pips", "Default", 2, &root->GetTransform());
        Add(std::string(tile) + "Face", "Default", 1, &root->GetTransform());
    }
    // Ties with group A at order 1 and is drawn after it because it comes later in the hierarchy.
    Add("Loose", "Default", 1);
    EXPECT_EQ(DrawOrder(), (Names{"BFace", "BPips", "AFace", "APips", "Loose"}));
}

TEST_F(SpriteTest, HiddenCulledAndEmptySpritesAreNotDrawn) {
    Add("Shown", "Default", 0);
    Add("Inactive", "Default", 0)->GetGameObject()->SetActive(false);
    Add("Disabled", "Default", 0)->SetEnabled(false);
    Add("NoPicture", "Default", 0)->SetSprite("");
    Add("OtherLayer", "Default", 0)->GetGameObject()->SetLayer(5);
    // Mask 1 has only bit 0 set, so an object on layer 5 (bit value 32) is left out. This is the
    // object's layer, not its sorting layer.
    ui.camera->SetCullingMask(1U);
    EXPECT_EQ(DrawOrder(), (Names{"Shown"}));
}

TEST_F(SpriteTest, CornersTurnWithTheObjectAndLandOnTheScreen) {
    SpriteRenderer* tile = Add("Tile", "Default", 0);
    tile->SetSize({1, 2});
    tile->SetFlipX(true);
    tile->SetColor({1, 1, 1, 0.5F});
    tile->GetTransform()->SetEulerAngles({0, 0, 90});
    const auto items = Engine2D::SpriteDrawList::Collect(ui.Graph(), *ui.camera);
    ASSERT_EQ(items.size(), 1U);
    // A camera of size 5 on 540 x 960 draws 96 pixels a unit; turned a quarter, the bottom-left corner
    // (-0.5, -1) goes to (1, -0.5).
    EXPECT_NEAR(items[0].corners[0].x, 270.0F + 96.0F, 1e-3F);
    // Screen y grows downwards, so half a unit below the centre adds 48 pixels. The flip travels
    // as a flag and leaves the corners where they are.
    EXPECT_NEAR(items[0].corners[0].y, 480.0F + 48.0F, 1e-3F);
    EXPECT_TRUE(items[0].flipX);
    EXPECT_FLOAT_EQ(items[0].color.a, 0.5F);
    // The bounds follow the turn: a 1 by 2 sprite lying on its side is 2 wide.
    EXPECT_NEAR(tile->BoundsSize().x, 2.0F, 1e-5F);
}

TEST_F(SpriteTest, PictureSizeComesFromTheGeneratedPicture) {
    Engine2D::SpritePictures::Clear();
    SpriteRenderer sprite("Images/Dominoes/Domino/bones_sprite_3");
    EXPECT_FLOAT_EQ(sprite.Size().x, 0.96F);
    EXPECT_FLOAT_EQ(sprite.Size().y, 1.92F);
}

TEST_F(SpriteTest, AMissingPictureGetsThePlaceholderSizeAndOneWarning) {
    Engine2D::SpritePictures::Clear();
    Engine2D::ScopedLogCapture log;
    SpriteRenderer sprite("Images/No/Such/Picture");
    EXPECT_FLOAT_EQ(sprite.Size().x, Engine2D::SpritePictures::PlaceholderPixels / 100.0F);
    // A second read of the size must not add a second warning.
    sprite.Size();
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Warning, "Images/No/Such/Picture"), 1U);
}

TEST_F(SpriteTest, AnUnknownSortingLayerSortsAsDefaultAndIsReportedOnce) {
    Engine2D::ScopedLogCapture log;
    Add("Typo", "Tabel", 1);
    Add("Table", "Table", 0);
    Add("Default", "Default", 0);
    EXPECT_EQ(DrawOrder(), (Names{"Default", "Typo", "Table"}));
    // Collecting again meets the same unknown name, which must not be logged again.
    DrawOrder();
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Warning, "Tabel"), 1U);
}

} // namespace
