// Canvas layout: rect transforms, scaling to the screen, texts, image fills, groups, masks and the draw
// list the window backend draws from.
#include "Engine2D/SpritePictures.h"
#include "Engine2D/Ui/CanvasGroup.h"
#include "Engine2D/Ui/Fade.h"
#include "Engine2D/Ui/Mask.h"
#include "Engine2D/Ui/Text.h"
#include "Engine2D/Ui/UiDrawList.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

using Engine2D::Rect;
using Engine2D::Vector2;

// Builds small canvases of rects, texts, images and groups, then compares the computed geometry,
// line breaks, colours and draw order with values worked out by hand. Most cases use a 540 x 960
// canvas at scale 1, where canvas and screen sizes agree but the y axes do not: canvas y grows
// upwards from the bottom, screen y downwards from the top. Tables of cases feed the parameterised
// fixtures, and all of these share the Element helper and the UI scene of one base fixture. Screen
// size, text measurer and sprite sizes are static state, so tests that change them must put them
// back.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3F);
    EXPECT_NEAR(actual.y, expected.y, 1e-3F);
    EXPECT_NEAR(actual.width, expected.width, 1e-3F);
    EXPECT_NEAR(actual.height, expected.height, 1e-3F);
}

class UiLayoutTest : public testing::Test {
protected:
    // The screen size outlives the fixture. Without this reset, a scaling case would change the
    // canvas that later tests measure against.
    void TearDown() override {
        Engine2D::Screen::SetSize(Engine2D::Screen::DefaultWidth, Engine2D::Screen::DefaultHeight);
    }
    // A null parent means the canvas itself. Position is the offset of the pivot from the anchors,
    // and sizeDelta is added to the span between the anchors, so with equal anchors it is the size
    // itself.
    Engine2D::RectTransform& Element(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta,
                                     Vector2 position, Engine2D::Transform* parent = nullptr) {
        Engine2D::GameObject* object =
            ui.Graph().CreateObject("Element", parent != nullptr ? parent : &ui.CanvasTransform());
        auto& rect = Engine2D::RectTransform::Of(*object);
        rect.SetAnchors(anchorMin, anchorMax);
        rect.SetPivot(pivot);
        rect.SetSizeDelta(sizeDelta);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    TestSupport::UiTestScene ui;
};

// The expected rect gives the lower-left corner and size in canvas units. For topRightCorner, x is
// 540 - 10 - 100 = 430 and y is 960 - 20 - 50 = 890. For stretchedWithMargins, the width is 540 -
// 40 = 500, leaving 20 on either side.
struct RectCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, position;
    Rect canvas;
};

class RectLayout : public UiLayoutTest, public testing::WithParamInterface<RectCase> {};

TEST_P(RectLayout, PlacesTheElementInCanvasUnits) {
    const RectCase c = GetParam();
    ExpectRect(Element(c.anchorMin, c.anchorMax, c.pivot, c.sizeDelta, c.position).CanvasRect(), c.canvas);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RectLayout,
    testing::Values(
        RectCase{"centred", {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {100, 50}, {0, 0}, {220, 455, 100, 50}},
        RectCase{"topRightCorner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {430, 890, 100, 50}},
        RectCase{
            "stretchedWithMargins", {0, 0}, {1, 1}, {0.5F, 0.5F}, {-40, -100}, {0, 0}, {20, 50, 500, 860}},
        RectCase{"topBar", {0, 1}, {1, 1}, {0.5F, 1}, {0, 120}, {0, 0}, {0, 840, 540, 120}},
        RectCase{"bottomLeftPivotMoved", {0, 0}, {0, 0}, {0, 0}, {80, 80}, {30, 40}, {30, 40, 80, 80}}),
    [](const auto& info) { return std::string(info.param.name); });

// The dialog spans x 70..470 and y 330..630, so the button centred on its top right corner starts
// at (450, 610). Halving the dialog about its centre (270, 480) moves that corner to (370, 555)
// and shrinks the button to 20, which puts its origin at (360, 545).
TEST_F(UiLayoutTest, ChildrenFollowTheirParentsRectAndScaleAboutItsPivot) {
    auto& dialog = Element({0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {400, 300}, {0, 0});
    auto& close = Element({1, 1}, {1, 1}, {0.5F, 0.5F}, {40, 40}, {0, 0}, dialog.GetTransform());
    ExpectRect(close.CanvasRect(), {450, 610, 40, 40});
    dialog.GetTransform()->SetLocalScale({0.5F, 0.5F, 1.0F});
    ExpectRect(dialog.CanvasRect(), {170, 405, 200, 150});
    ExpectRect(close.CanvasRect(), {360, 545, 20, 20});
}

// The expected scale is the smaller of width / 540 and height / 960, and the canvas size is the
// screen size divided by it. At 720 x 960 the ratios are 1.33 and 1, so the scale stays 1 and the
// canvas widens to 720. The bar's screen y is 0 because screen y starts at the top.
struct ScreenCase {
    std::int32_t width, height;
    float scale;
    Vector2 canvasSize;
    Rect topBarScreen;
};

class CanvasScaling : public UiLayoutTest, public testing::WithParamInterface<ScreenCase> {};

// A 540 x 120 bar across the top of the canvas.
TEST_P(CanvasScaling, KeepsTheReferenceAreaOnScreenAndGrowsAlongTheLongerSide) {
    const ScreenCase c = GetParam();
    // The new size has to be in place before any layout value is read, since the scale and both
    // rects depend on it.
    Engine2D::Screen::SetSize(c.width, c.height);
    auto& bar = Element({0, 1}, {1, 1}, {0.5F, 1}, {0, 120}, {0, 0});
    EXPECT_FLOAT_EQ(ui.canvas->scaleFactor(), c.scale);
    EXPECT_NEAR(ui.canvas->Size().x, c.canvasSize.x, 1e-3F);
    EXPECT_NEAR(ui.canvas->Size().y, c.canvasSize.y, 1e-3F);
    ExpectRect(bar.ScreenRect(), c.topBarScreen);
}

INSTANTIATE_TEST_SUITE_P(Cases, CanvasScaling,
                         testing::Values(ScreenCase{540, 960, 1.0F, {540, 960}, {0, 0, 540, 120}},
                                         ScreenCase{1080, 1920, 2.0F, {540, 960}, {0, 0, 1080, 240}},
                                         ScreenCase{540, 1200, 1.0F, {540, 1200}, {0, 0, 540, 120}},
                                         ScreenCase{720, 960, 1.0F, {720, 960}, {0, 0, 720, 120}},
                                         ScreenCase{270, 480, 0.5F, {540, 960}, {0, 0, 270, 60}}));

// With 10 a letter and 5 a space, "Draw mode" takes 40 + 5 + 40 = 85 and fits in 100, while adding
// " rules" makes 140 and wraps. In the Vietnamese case the first two words need 75 and the last
// two 65, both over 60, so each word gets its own line.
struct WrapCase {
    const char* name;
    const char* text;
    float width;
    std::vector<std::string> lines;
};

class TextWrapping : public UiLayoutTest, public testing::WithParamInterface<WrapCase> {};

// At size 20 the approximate measurer gives 10 pixels a letter and 5 a space.
TEST_P(TextWrapping, BreaksAtSpacesInsideLongWordsAndAtNewlines) {
    const WrapCase c = GetParam();
    Engine2D::GameObject* object = ui.Graph().CreateObject("Label", &ui.CanvasTransform());
    Engine2D::RectTransform::Of(*object).SetSizeDelta({c.width, 100});
    auto* text = object->AddComponent<Engine2D::Text>(c.text);
    text->SetFontSize(20);
    std::vector<std::string> lines;
    for (const auto& line : text->Layout().lines) {
        lines.push_back(line.text);
    }
    EXPECT_EQ(lines, c.lines);
    // A line at size 20 is 24 high, and empty text has no lines and therefore no height.
    EXPECT_FLOAT_EQ(text->Layout().height, 24.0F * static_cast<float>(c.lines.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextWrapping,
    testing::Values(WrapCase{"fits", "Draw mode", 100, {"Draw mode"}},
                    WrapCase{"breaksAtSpace", "Draw mode rules", 100, {"Draw mode", "rules"}},
                    WrapCase{"longWord", "abcdefghijkl", 50, {"abcde", "fghij", "kl"}},
                    WrapCase{"newline", "one\ntwo", 500, {"one", "two"}},
                    WrapCase{"vietnameseLettersCountOnce", "Vòng đấu mới", 60, {"Vòng", "đấu", "mới"}},
                    WrapCase{"empty", "", 100, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts how often layout asks for widths, to show a laid-out label costs nothing per frame.
class CountingMeasurer final : public Engine2D::ITextMeasurer {
public:
    // Measures by bytes, with a space as wide as a letter, so its widths differ from the
    // approximate measurer's. The test using it checks call counts and that wrapping happens, not
    // exact widths.
    float Width(std::string_view utf8, float fontSize) const override {
        ++calls;
        return static_cast<float>(utf8.size()) * fontSize * 0.5F;
    }
    float LineHeight(float fontSize) const override { return fontSize; }
    // Mutable because Width is const in the interface but still has to count.
    mutable int calls = 0;
};

TEST_F(UiLayoutTest, TextIsLaidOutOnceUntilSomethingThatShapesItChanges) {
    auto measurer = std::make_shared<CountingMeasurer>();
    Engine2D::Text::SetMeasurer(measurer);
    Engine2D::GameObject* object = ui.Graph().CreateObject("Label", &ui.CanvasTransform());
    Engine2D::RectTransform::Of(*object).SetSizeDelta({200, 100});
    auto* text = object->AddComponent<Engine2D::Text>("a few words here");
    text->Layout();
    // The first layout sets the baseline. Ten more calls with nothing changed must not add to it,
    // while narrowing the rect from 200 to 50 must cause new measuring.
    const int first = measurer->calls;
    EXPECT_GT(first, 0);
    for (int frame = 0; frame < 10; ++frame) {
        text->Layout();
    }
    EXPECT_EQ(measurer->calls, first);
    Engine2D::RectTransform::Of(*object).SetSizeDelta({50, 100});
    EXPECT_GT(text->Layout().lines.size(), 1U);
    EXPECT_GT(measurer->calls, first);
    // The measurer is shared by all texts, so the counting one must not stay behind for other
    // tests. The checks above are EXPECTs, which carry on after a failure, so this line is still
    // reached.
    Engine2D::Text::SetMeasurer(nullptr);
}

TEST_F(UiLayoutTest, AlignmentPlacesLinesInTheRect) {
    Engine2D::GameObject* object = ui.Graph().CreateObject("Label", &ui.CanvasTransform());
    Engine2D::RectTransform::Of(*object).SetSizeDelta({200, 100});
    auto* text = object->AddComponent<Engine2D::Text>("abcd");
    text->SetFontSize(20);
    // The rect spans x 170..370 and screen y 430..530; the line is 40 wide and 24 high.
    const std::pair<Engine2D::TextAnchor, Vector2> cases[] = {
        {Engine2D::TextAnchor::UpperLeft, {170, 430}},
        {Engine2D::TextAnchor::MiddleCenter, {250, 468}},
        {Engine2D::TextAnchor::LowerRight, {330, 506}},
    };
    for (const auto& [anchor, expected] : cases) {
        text->SetAlignment(anchor);
        EXPECT_NEAR(text->LineScreenPosition(0).x, expected.x, 1e-3F);
        EXPECT_NEAR(text->LineScreenPosition(0).y, expected.y, 1e-3F);
    }
}

TEST_F(UiLayoutTest, AFittingLabelTakesTheSizeOfItsText) {
    Engine2D::GameObject* object = ui.Graph().CreateObject("Label", &ui.CanvasTransform());
    auto* text = object->AddComponent<Engine2D::Text>("abcd");
    text->SetFontSize(20);
    // The second argument caps the width at 60. "abcd efgh" would need 85, so it wraps, and the
    // rect then takes the widest line, 40, rather than the cap, with a height of 2 * 24 = 48.
    text->SetFitToContent(true, 60);
    EXPECT_FLOAT_EQ(Engine2D::RectTransform::Of(*object).rect().width, 40.0F);
    text->SetText("abcd efgh");
    EXPECT_FLOAT_EQ(Engine2D::RectTransform::Of(*object).rect().width, 40.0F);
    EXPECT_FLOAT_EQ(Engine2D::RectTransform::Of(*object).rect().height, 48.0F);
}

// Origin 0 means left or bottom and 1 means right or top. The uv part must match the screen part,
// so that the picture is cut off and not squeezed: a quarter from the right covers x 320..370 and
// u 0.75..1. Since v runs downwards, the bottom half starts at v 0.5.
struct FillCase {
    const char* name;
    Engine2D::Image::FillMethod method;
    int origin;
    float amount;
    Rect screen;
    Rect uv;
};

class ImageFill : public UiLayoutTest, public testing::WithParamInterface<FillCase> {};

// A 200 x 100 image centred on the screen: x 170..370, screen y 430..530.
TEST_P(ImageFill, DrawsTheFilledShareFromItsOrigin) {
    const FillCase c = GetParam();
    Engine2D::Image* image = ui.AddImage("Bar", {0, 0}, {200, 100});
    image->SetType(Engine2D::Image::Type::Filled);
    image->SetFillMethod(c.method);
    image->SetFillOrigin(c.origin);
    image->SetFillAmount(c.amount);
    const auto part = image->FilledScreenPart();
    ExpectRect(part.screen, c.screen);
    ExpectRect(part.uv, c.uv);
}

using Method = Engine2D::Image::FillMethod;
// The last two cases pin down bad amounts: 3 is treated as 1, and NaN as 0. NaN needs its own
// handling because comparisons with it are false, so a plain clamp would let it through into the
// rect.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageFill,
    testing::Values(
        FillCase{"halfFromLeft", Method::Horizontal, 0, 0.5F, {170, 430, 100, 100}, {0, 0, 0.5F, 1}},
        FillCase{"quarterFromRight", Method::Horizontal, 1, 0.25F, {320, 430, 50, 100}, {0.75F, 0, 0.25F, 1}},
        FillCase{"halfFromBottom", Method::Vertical, 0, 0.5F, {170, 480, 200, 50}, {0, 0.5F, 1, 0.5F}},
        FillCase{"halfFromTop", Method::Vertical, 1, 0.5F, {170, 430, 200, 50}, {0, 0, 1, 0.5F}},
        FillCase{"clampedAboveOne", Method::Horizontal, 0, 3.0F, {170, 430, 200, 100}, {0, 0, 1, 1}},
        FillCase{
            "notANumberIsEmpty", Method::Horizontal, 0, std::nanf(""), {170, 430, 0, 100}, {0, 0, 0, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiLayoutTest, RadialFillSweepsFromItsOriginInTheChosenDirection) {
    Engine2D::Image* image = ui.AddImage("Timer", {0, 0}, {100, 100});
    image->SetType(Engine2D::Image::Type::Filled);
    image->SetFillMethod(Method::Radial360);
    image->SetFillOrigin(2);
    image->SetFillAmount(0.25F);
    // Origin 2 starts the sweep at 90 degrees. A quarter of the circle is 90 degrees, negative for
    // clockwise, which is the direction when none has been set.
    EXPECT_FLOAT_EQ(image->Radial().startDegrees, 90.0F);
    EXPECT_FLOAT_EQ(image->Radial().sweepDegrees, -90.0F);
    image->SetFillClockwise(false);
    EXPECT_FLOAT_EQ(image->Radial().sweepDegrees, 90.0F);
}

TEST_F(UiLayoutTest, KeepingTheAspectCentresThePictureInItsRect) {
    Engine2D::SpritePictures::SetPixelSize("Test/Tall", {50, 100});
    Engine2D::Image* image = ui.AddImage("Tile", {0, 0}, {200, 100});
    image->SetSprite("Test/Tall");
    image->SetPreserveAspect(true);
    // The 50 x 100 picture can grow by min(200 / 50, 100 / 100) = 1, so it keeps its size and is
    // centred at x = 170 + (200 - 50) / 2 = 245. SetNativeSize then shrinks the rect itself to the
    // same area.
    ExpectRect(image->DrawScreenRect(), {245, 430, 50, 100});
    image->SetNativeSize();
    ExpectRect(image->rectTransform().CanvasRect(), {245, 430, 50, 100});
    // The registered picture sizes are static and would otherwise remain for later tests.
    Engine2D::SpritePictures::Clear();
}

TEST_F(UiLayoutTest, DrawListKeepsHierarchyOrderAppliesGroupAlphaAndClips) {
    Engine2D::Image* panel = ui.AddImage("Panel", {0, 0}, {200, 200});
    auto* group = panel->GetGameObject()->AddComponent<Engine2D::CanvasGroup>();
    group->SetAlpha(0.5F);
    panel->GetGameObject()->AddComponent<Engine2D::Mask>();
    // Spans x 320..520, while the masked panel ends at 370. It is only partly visible, so it stays
    // in the list and carries the panel's rect as its clip.
    Engine2D::Image* inner = ui.AddImage("Inner", {150, 0}, {200, 50}, panel->GetTransform());
    inner->SetColor({1, 0, 0, 0.5F});
    Engine2D::Image* hidden = ui.AddImage("Hidden", {0, 0}, {10, 10}, panel->GetTransform());
    hidden->SetAlpha(0.0F);
    // Its centre lies at x = 670, wholly beyond the mask, so it is left out of the list, as is the
    // image whose alpha is zero.
    Engine2D::Image* outside = ui.AddImage("Outside", {400, 0}, {10, 10}, panel->GetTransform());
    ui.AddImage("Top", {0, 0}, {10, 10});

    const auto items = Engine2D::UiDrawList::Collect(ui.Graph());
    std::vector<std::string> names;
    for (const auto& item : items) {
        names.push_back(item.graphic->GetGameObject()->Name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Panel", "Inner", "Top"}));
    // The image's own alpha of 0.5 is multiplied by the group's 0.5.
    EXPECT_FLOAT_EQ(items[1].color.a, 0.25F);
    // An ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(items[1].clip.has_value());
    ExpectRect(*items[1].clip, {170, 380, 200, 200});
    EXPECT_FALSE(items[2].clip.has_value());
    (void)outside;
}

TEST_F(UiLayoutTest, GroupsMultiplyDownTheTreeUntilOneIgnoresItsParents) {
    Engine2D::Image* outer = ui.AddImage("Outer", {0, 0}, {100, 100});
    outer->GetGameObject()->AddComponent<Engine2D::CanvasGroup>()->SetAlpha(0.5F);
    Engine2D::Image* middle = ui.AddImage("Middle", {0, 0}, {100, 100}, outer->GetTransform());
    auto* middleGroup = middle->GetGameObject()->AddComponent<Engine2D::CanvasGroup>();
    middleGroup->SetAlpha(0.5F);
    Engine2D::Image* inner = ui.AddImage("Inner", {0, 0}, {100, 100}, middle->GetTransform());
    EXPECT_FLOAT_EQ(inner->DrawColor().a, 0.25F);
    // Cuts off the outer group only. The middle group's own 0.5 still applies, so the product
    // rises from 0.25 to 0.5.
    middleGroup->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(inner->DrawColor().a, 0.5F);
    middleGroup->SetAlpha(7.0F);
    EXPECT_FLOAT_EQ(middleGroup->alpha(), 1.0F);
}

TEST_F(UiLayoutTest, AButtonTintsItsGraphicWhilePressedWithoutLosingItsColour) {
    int clicks = 0;
    Engine2D::Button* button = ui.AddButton("Button", {0, 0}, {100, 100}, clicks);
    auto* image = button->GetComponent<Engine2D::Image>();
    image->SetColor({0.5F, 1, 1, 1});
    // Presses the centre of the screen, where the button lies. The step after each press or
    // release lets the engine process the input before the colour is read.
    ui.headless.Press({270, 480});
    ui.headless.Step();
    // The pressed tint multiplies the drawn colour, 0.5 * 0.78 = 0.39, and leaves the image's own
    // colour alone, which is why 0.5 comes back on release.
    EXPECT_FLOAT_EQ(image->DrawColor().r, 0.5F * 0.78F);
    ui.headless.Release({270, 480});
    ui.headless.Step();
    EXPECT_FLOAT_EQ(image->DrawColor().r, 0.5F);
    button->SetInteractable(false);
    EXPECT_FLOAT_EQ(image->DrawColor().a, 0.5F);
}

TEST_F(UiLayoutTest, FadesRunInGameTimeAndStopWithTheirObject) {
    Engine2D::Image* panel = ui.AddImage("Panel", {0, 0}, {100, 100});
    auto* group = panel->GetGameObject()->AddComponent<Engine2D::CanvasGroup>();
    Engine2D::Fade::To(*group, 0.0F, 1.0F)->SetEase(Engine2D::Ease::Linear);
    Engine2D::Fade::To(*panel, 0.2F, 0.5F);
    ui.headless.Step(0.0);
    ui.headless.RunFor(0.5);
    // The tolerance allows the one-second linear fade to be up to 0.02 s away from its midpoint.
    // The panel's shorter fade has just ended, so that one is compared with its end value.
    EXPECT_NEAR(group->alpha(), 0.5F, 0.02F);
    EXPECT_FLOAT_EQ(panel->alpha(), 0.2F);
    // The group's fade still has half its time to run, so the frames that follow would update a
    // destroyed component if the fade were not stopped.
    ui.Graph().Destroy(panel->GetGameObject());
    ui.headless.RunFor(1.0);
    EXPECT_EQ(ui.Graph().Find("Panel"), nullptr);
}

} // namespace
