// Shared widgets: the glow of a pressed button, the "off" mark of a toggle, the camera-filling backdrop,
// and translatable labels on scene objects.
#include "Engine2D/Log.h"
#include "Engine2D/Translator.h"
#include "Engine2D/Ui/Text.h"
#include "UI/LanguageManager.h"
#include "UI/MultilingualText.h"
#include "UI/Widgets/FullscreenSprite.h"
#include "UI/Widgets/GlowButton.h"
#include "UI/Widgets/SliceToggle.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

// The fixture for widgets on a test canvas. Its UI scene is a member and so is new for every test,
// while the screen size and language are shared by the process and need the reset in TearDown.
class WidgetsTest : public testing::Test {
protected:
    // Runs even after a failed assertion, so a test that changes the screen size or the language
    // cannot alter the outcome of the next one.
    void TearDown() override {
        Engine2D::Screen::SetSize(Engine2D::Screen::DefaultWidth, Engine2D::Screen::DefaultHeight);
        LanguageManager::Reset();
        Engine2D::Translator::Shared().SetLanguage("en");
    }
    // Makes a child image to stand for a glow or a check mark, and returns its object because the
    // widgets switch these marks by activating and deactivating the object.
    Engine2D::GameObject* Mark(const char* name, Engine2D::Transform& parent) {
        return ui.AddImage(name, {0, 0}, {50, 50}, &parent)->GetGameObject();
    }
    TestSupport::UiTestScene ui;
};

TEST_F(WidgetsTest, GlowButtonLightsWhilePressedAndStillClicks) {
    Engine2D::GameObject* object = ui.AddImage("Play", {0, 0}, {100, 100})->GetGameObject();
    auto* button = object->AddComponent<GlowButton>();
    int clicks = 0;
    button->AddOnClick([&clicks] { ++clicks; });
    Engine2D::GameObject* on = Mark("GlowOn", object->GetTransform());
    Engine2D::GameObject* off = Mark("GlowOff", object->GetTransform());
    // The pressed glow starts hidden and the other one shown, so both must change on the press and
    // change back on the release.
    on->SetActive(false);
    button->SetGlowOn(on);
    button->SetGlowOff(off);

    // This point is the middle of a 540 by 960 screen, over the button. The press and the release
    // are separate steps so that the state in between can be checked.
    ui.headless.Press({270, 480});
    ui.headless.Step();
    EXPECT_TRUE(on->ActiveSelf());
    EXPECT_FALSE(off->ActiveSelf());
    ui.headless.Release({270, 480});
    ui.headless.Step();
    EXPECT_FALSE(on->ActiveSelf());
    EXPECT_TRUE(off->ActiveSelf());
    EXPECT_EQ(clicks, 1);
}

// Neither glow is set here, so pressing and releasing must cope with both being absent and still
// report the click.
TEST_F(WidgetsTest, GlowButtonWithoutGlowsIsAPlainButton) {
    Engine2D::GameObject* object = ui.AddImage("Play", {0, 0}, {100, 100})->GetGameObject();
    int clicks = 0;
    object->AddComponent<GlowButton>()->AddOnClick([&clicks] { ++clicks; });
    ui.Tap({270, 480});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, SliceToggleShowsItsOffMarkExactlyWhileOff) {
    Engine2D::GameObject* object = ui.AddImage("Sound", {0, 0}, {100, 100})->GetGameObject();
    auto* toggle = object->AddComponent<SliceToggle>();
    Engine2D::GameObject* checkOff = Mark("CheckOff", object->GetTransform());
    toggle->SetCheckOff(checkOff);
    // A new toggle is on, and SetCheckOff must bring the mark in line at once: no frame runs
    // between the two calls.
    EXPECT_FALSE(checkOff->ActiveSelf());
    ui.Tap({270, 480});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(checkOff->ActiveSelf());
    // Setting the state from code has to move the mark just as a tap does.
    toggle->SetIsOn(true);
    EXPECT_FALSE(checkOff->ActiveSelf());
}

struct BackdropCase {
    std::int32_t width, height;
    float orthographicSize;
};

// Takes the scene and the clean-up from WidgetsTest and adds the parameter interface, which TEST_P
// needs for GetParam.
class FullscreenBackdrop : public WidgetsTest, public testing::WithParamInterface<BackdropCase> {};

TEST_P(FullscreenBackdrop, CoversExactlyTheCamerasView) {
    const BackdropCase c = GetParam();
    // The screen and the camera are set before the backdrop is added, because its size is checked
    // straight after AddComponent without a frame in between.
    Engine2D::Screen::SetSize(c.width, c.height);
    ui.camera->SetOrthographicSize(c.orthographicSize);
    Engine2D::GameObject* felt = ui.Graph().CreateObject("Felt");
    felt->AddComponent<Engine2D::SpriteRenderer>("Images/Dominoes/Domino/bones_sprite_3");
    auto* backdrop = felt->AddComponent<FullscreenSprite>();
    const Engine2D::Vector2 view = ui.camera->HalfExtents() * 2.0F;
    EXPECT_NEAR(felt->GetComponent<Engine2D::SpriteRenderer>()->BoundsSize().x, view.x, 1e-4F);
    EXPECT_NEAR(felt->GetComponent<Engine2D::SpriteRenderer>()->BoundsSize().y, view.y, 1e-4F);

    backdrop->UpdateBackground(c.orthographicSize * 2.0F);
    // The argument is half the height to cover. For an orthographic size of 5 the call passes 10,
    // so the sprite must become 20 units high and its scale is 20 divided by its unscaled height.
    EXPECT_NEAR(felt->GetTransform().LocalScale().y, 4.0F * c.orthographicSize / backdrop->size().y, 1e-4F);
    EXPECT_FLOAT_EQ(felt->GetTransform().LocalScale().z, 1.0F);
}

// The first two cases share the ratio 0.5625 at different resolutions and camera sizes; the third
// is wider at 0.75, so a backdrop fitted to one ratio alone would fail.
INSTANTIATE_TEST_SUITE_P(Cases, FullscreenBackdrop,
                         testing::Values(BackdropCase{540, 960, 5.0F}, BackdropCase{1080, 1920, 7.5F},
                                         BackdropCase{600, 800, 3.0F}));

TEST_F(WidgetsTest, FullscreenSpriteWithoutASpriteLeavesTheObjectAlone) {
    Engine2D::GameObject* bare = ui.Graph().CreateObject("Bare");
    Engine2D::ScopedLogCapture log;
    bare->AddComponent<FullscreenSprite>()->UpdateBackground(5.0F);
    EXPECT_EQ(bare->GetTransform().LocalScale(), Engine2D::Vector3::One());
}

TEST_F(WidgetsTest, TranslatableLabelWritesIntoItsTextAndFollowsTheLanguage) {
    LanguageManager::Reset();
    // Fixes the device language, so the English text expected below does not depend on the machine
    // that runs the test.
    LanguageManager::SetDeviceLanguageSource([] { return "en_US"; });
    Engine2D::GameObject* object = ui.Graph().CreateObject("Level", &ui.CanvasTransform());
    auto* text = object->AddComponent<Engine2D::Text>("Level ?");
    auto* label = object->AddComponent<MultilingualText>();
    label->setKey("user_level_key", 7);
    EXPECT_EQ(text->text(), "Level 7");
    LanguageManager::changeLanguage("vi");
    // The exact translation is left open: the text must change with the language and still carry
    // the number 7.
    EXPECT_NE(text->text(), "Level 7");
    EXPECT_NE(text->text().find('7'), std::string::npos);

    Engine2D::GameObject* plain = ui.Graph().CreateObject("Plain", &ui.CanvasTransform());
    auto* keepText = plain->AddComponent<Engine2D::Text>("50");
    // No key is set on this label, so it must leave the text it finds untouched, even after a
    // frame.
    plain->AddComponent<MultilingualText>();
    ui.headless.Step();
    EXPECT_EQ(keepText->text(), "50");
}

} // namespace
