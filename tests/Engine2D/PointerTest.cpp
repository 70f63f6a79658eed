// Pointer routing through the scripted pointer: UI before the world, rotated colliders, drags, clicks,
// camera layers and the "over UI" query.
#include "Engine2D/Log.h"
#include "Engine2D/Ui/CanvasGroup.h"
#include "Engine2D/Ui/HorizontalScrollSnap.h"
#include "Engine2D/Ui/Mask.h"
#include "Engine2D/Ui/Toggle.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

using Engine2D::Vector2;
using Strings = std::vector<std::string>;

// Drives screen touches through a scripted pointer and checks which target hears them: a canvas
// element, a world collider or neither. Tests build targets through the shared scene helper, then
// either tap or send press, move and release separately and run a frame before checking. Tiles
// keep the names and world points of the events they get, while buttons add to a counter the test
// owns. The screen centre is (270, 480), its y grows downwards while canvas y grows upwards, and
// one canvas unit spans one pixel. The pager fixture further down reuses the same scene to drag
// between pages.
class PointerTest : public testing::Test {
protected:
    TestSupport::UiTestScene ui;
};

// The first tap proves that the button alone hears the touch. Deactivating it then uncovers the
// tile, so clicks stays at 1 and the tile's list holds just the second tap.
TEST_F(PointerTest, UiOverATileTakesTheTouchAndTheTileGetsItOnceTheUiIsGone) {
    auto* tile = ui.AddTile("Tile", {0.0F, 0.0F}, {1.0F, 2.0F});
    int clicks = 0;
    Engine2D::Button* button = ui.AddButton("Button", {0.0F, 0.0F}, {200.0F, 200.0F}, clicks);
    const Vector2 centre = ui.ScreenOf({0.0F, 0.0F});

    ui.Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(tile->events.empty());

    button->GetGameObject()->SetActive(false);
    ui.Tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(tile->events, (Strings{"down", "up", "click"}));
}

// The panel has no click handler, yet being a raycast target is enough to stop the touch. Once
// that flag is off, the same tap gives the tile its three events: down, up and click.
TEST_F(PointerTest, AnImageWithoutHandlersStillShieldsTheWorld) {
    auto* tile = ui.AddTile("Tile", {0.0F, 0.0F}, {1.0F, 2.0F});
    Engine2D::Image* panel = ui.AddImage("Panel", {0.0F, 0.0F}, {300.0F, 300.0F});
    ui.Tap(ui.ScreenOf({0.0F, 0.0F}));
    EXPECT_TRUE(tile->events.empty());

    panel->SetRaycastTarget(false);
    ui.Tap(ui.ScreenOf({0.0F, 0.0F}));
    EXPECT_EQ(tile->events.size(), 3U);
}

// One press against the tile: its rotation in degrees, the world point pressed, and whether the
// tile should hear it.
struct RotatedCase {
    float degrees;
    Vector2 world;
    bool hit;
};

class RotatedCollider : public PointerTest, public testing::WithParamInterface<RotatedCase> {};

// A 1 x 2 tile at (1, 1): upright it reaches 1 unit up and 0.5 across; turned 90 degrees the reverse.
TEST_P(RotatedCollider, IsHitInsideAndMissedOutside) {
    const RotatedCase c = GetParam();
    auto* tile = ui.AddTile("Tile", {1.0F, 1.0F}, {1.0F, 2.0F}, c.degrees);
    ui.headless.Press(ui.ScreenOf(c.world));
    ui.headless.Step();
    // Any event counts as a hit. The pointer is pressed and not released, so a hit shows up
    // without a click being involved.
    EXPECT_EQ(!tile->events.empty(), c.hit) << "world " << c.world.x << ", " << c.world.y;
}

// Positive angles turn counter-clockwise. At 45 degrees the point (1.6, 1.6) is 0.6, 0.6 from the
// centre, which is about 0.85 along the tile's short axis and beyond its 0.5 reach. The point
// (0.4, 1.6) is the same distance along the long axis, within its reach of 1. The unequal offsets
// of the last case, -0.8 and 0.3, also fit the lying tile.
INSTANTIATE_TEST_SUITE_P(
    Cases, RotatedCollider,
    testing::Values(RotatedCase{0.0F, {1.0F, 1.9F}, true}, RotatedCase{0.0F, {1.9F, 1.0F}, false},
                    RotatedCase{90.0F, {1.9F, 1.0F}, true}, RotatedCase{90.0F, {1.0F, 1.9F}, false},
                    RotatedCase{45.0F, {1.6F, 1.6F}, false}, RotatedCase{45.0F, {0.4F, 1.6F}, true},
                    RotatedCase{-90.0F, {0.2F, 1.3F}, true}));

// The press captures the pointer for the tile: the second move and the release, at (2, 3), are far
// outside it and are still delivered. No click follows that release, and the move made after it
// adds no drag.
TEST_F(PointerTest, ADragDeliversEveryMoveWhilePressedEvenOffTheTile) {
    auto* tile = ui.AddTile("Tile", {0.0F, 0.0F}, {1.0F, 2.0F});
    ui.headless.Press(ui.ScreenOf({0.0F, 0.0F}));
    ui.headless.Move(ui.ScreenOf({0.2F, 0.5F}));
    ui.headless.Move(ui.ScreenOf({2.0F, 3.0F}));
    ui.headless.Release(ui.ScreenOf({2.0F, 3.0F}));
    ui.headless.Move(ui.ScreenOf({0.0F, 0.0F}));
    ui.headless.Step();

    EXPECT_EQ(tile->events, (Strings{"down", "drag", "drag", "up"}));
    ASSERT_EQ(tile->worldPoints.size(), 4U);
    // There is one world point for each event, so index 2 belongs to the second drag. It must be
    // the pointer's own position and not one held to the tile's edge.
    EXPECT_NEAR(tile->worldPoints[2].x, 2.0F, 1e-4F);
    EXPECT_NEAR(tile->worldPoints[2].y, 3.0F, 1e-4F);
}

TEST_F(PointerTest, TheTopmostOfOverlappingTargetsGetsTheClick) {
    int first = 0;
    int second = 0;
    ui.AddButton("First", {0.0F, 0.0F}, {200.0F, 200.0F}, first);
    Engine2D::Button* top = ui.AddButton("Second", {50.0F, 0.0F}, {200.0F, 200.0F}, second);
    // First spans x 170 to 370 on the screen and Second 220 to 420, so x 290 lies in both.
    const Vector2 overlap{290.0F, 480.0F};

    ui.Tap(overlap);
    EXPECT_EQ(second, 1);
    // Later siblings lie on top. Moving Second to the front of the sibling list puts it beneath
    // First, and the same point now belongs to First.
    top->GetTransform()->SetAsFirstSibling();
    ui.Tap(overlap);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// The child covers y 430 to 530 and the parent 330 to 630. The first tap hits both and counts for
// the child alone; the second, at y 360, is above the child and reaches the parent.
TEST_F(PointerTest, AChildIsAboveItsParentAndItsClickDoesNotReachTheParent) {
    int parentClicks = 0;
    int childClicks = 0;
    Engine2D::Button* parent = ui.AddButton("Parent", {0.0F, 0.0F}, {300.0F, 300.0F}, parentClicks);
    ui.AddButton("Child", {0.0F, 0.0F}, {100.0F, 100.0F}, childClicks, parent->GetTransform());
    ui.Tap({270.0F, 480.0F});
    ui.Tap({270.0F, 360.0F});
    EXPECT_EQ(childClicks, 1);
    EXPECT_EQ(parentClicks, 1);
}

// The press is the same in every case. What varies is where it is released and whether the button
// or its group accepts input; clicks is the expected count.
struct ClickCase {
    const char* name;
    Vector2 releaseAt;
    bool interactable;
    bool groupInteractable;
    int clicks;
};

class ButtonClick : public PointerTest, public testing::WithParamInterface<ClickCase> {};

// The tile lies under the press point in every case, so it would hear the touch if a button that
// refuses the click also let it through.
TEST_P(ButtonClick, ClicksOnlyWhenReleasedOverAnInteractableButton) {
    const ClickCase c = GetParam();
    int clicks = 0;
    Engine2D::Button* button = ui.AddButton("Button", {0.0F, 0.0F}, {100.0F, 100.0F}, clicks);
    button->SetInteractable(c.interactable);
    button->GetGameObject()->AddComponent<Engine2D::CanvasGroup>()->SetInteractable(c.groupInteractable);
    auto* tile = ui.AddTile("Tile", {0.0F, 0.0F}, {1.0F, 1.0F});
    ui.headless.Press({270.0F, 480.0F});
    ui.headless.Release(c.releaseAt);
    ui.headless.Step();
    EXPECT_EQ(clicks, c.clicks);
    EXPECT_TRUE(tile->events.empty()) << "a disabled button still shields the world";
}

// The button spans x 220 to 320 and y 430 to 530, so (280, 470) is a release inside although the
// pointer moved, and (400, 480) is outside. The names become part of the test names, so they must
// be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ButtonClick,
                         testing::Values(ClickCase{"inside", {280.0F, 470.0F}, true, true, 1},
                                         ClickCase{"outside", {400.0F, 480.0F}, true, true, 0},
                                         ClickCase{"disabled", {270.0F, 480.0F}, false, true, 0},
                                         ClickCase{"groupOff", {270.0F, 480.0F}, true, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A group that does not block raycasts takes its button out of the hit test altogether. The
// over-UI query and the tap must agree on that, or game code asking the query would ignore touches
// that the world does receive.
TEST_F(PointerTest, AGroupThatLetsRaycastsThroughPassesTheTouchToTheWorld) {
    auto* tile = ui.AddTile("Tile", {0.0F, 0.0F}, {1.0F, 2.0F});
    int clicks = 0;
    Engine2D::Button* button = ui.AddButton("Button", {0.0F, 0.0F}, {200.0F, 200.0F}, clicks);
    button->GetGameObject()->AddComponent<Engine2D::CanvasGroup>()->SetBlocksRaycasts(false);
    auto& dispatcher = *Engine2D::PointerDispatcher::current();
    EXPECT_FALSE(dispatcher.IsPointerOverUi({270.0F, 480.0F}));
    ui.Tap({270.0F, 480.0F});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(tile->events.size(), 3U);
}

TEST_F(PointerTest, OverUiFollowsTargetsAndTheLastPointerPosition) {
    // The bar is centred 430 units above the middle and is 100 high, so it covers canvas y 380 to
    // 480, which is screen y 0 to 100. The point at y 99 is therefore inside and the one at 101
    // outside.
    ui.AddImage("Bar", {0.0F, 430.0F}, {540.0F, 100.0F});
    auto& dispatcher = *Engine2D::PointerDispatcher::current();
    EXPECT_TRUE(dispatcher.IsPointerOverUi({10.0F, 10.0F}));
    EXPECT_TRUE(dispatcher.IsPointerOverUi({530.0F, 99.0F}));
    EXPECT_FALSE(dispatcher.IsPointerOverUi({270.0F, 101.0F}));
    ui.headless.Move({270.0F, 50.0F});
    ui.headless.Step();
    // Without an argument the query uses the last pointer position, here (270, 50) within the bar.
    // No button was pressed, so hovering is enough.
    EXPECT_TRUE(dispatcher.IsPointerOverUi());
}

TEST_F(PointerTest, ColliderIsTouchedOnlyThroughACameraThatShowsItsLayer) {
    constexpr std::int32_t handLayer = 8;
    auto* tile = ui.AddTile("Tile", {0.0F, 0.0F}, {1.0F, 1.0F});
    tile->GetGameObject()->SetLayer(handLayer);
    // Clears bit 8 and leaves the other layers visible, so the main camera covers the tile's
    // position but does not show it.
    ui.camera->SetCullingMask(Engine2D::Camera::Everything & ~(1U << handLayer));
    ui.Tap({270.0F, 480.0F});
    EXPECT_TRUE(tile->events.empty());

    // A second camera shows the hand from elsewhere: the tile sits at its centre, off the main one's.
    Engine2D::GameObject* handEye = ui.Graph().CreateObject("Hand Camera");
    handEye->GetTransform().SetPosition({50.0F, 0.0F, -10.0F});
    auto* handCamera = handEye->AddComponent<Engine2D::Camera>();
    handCamera->SetCullingMask(1U << handLayer);
    // The greater depth ranks this camera above the main one.
    handCamera->SetDepth(1.0F);
    tile->GetTransform()->SetPosition({50.0F, 0.0F, 0.0F});
    ui.Tap({270.0F, 480.0F});
    EXPECT_EQ(tile->events, (Strings{"down", "up", "click"}));
    // A world x of 50 for a touch at the screen centre shows that the point was converted through
    // the camera that hit the tile, not through the main one.
    EXPECT_NEAR(tile->worldPoints[0].x, 50.0F, 1e-4F);
}

TEST_F(PointerTest, TheColliderNearestTheCameraWins) {
    auto* below = ui.AddTile("Below", {0.0F, 0.0F}, {1.0F, 1.0F});
    auto* above = ui.AddTile("Above", {0.0F, 0.0F}, {1.0F, 1.0F});
    // The hand camera of the test above sits at z -10 facing z 0, and the main one looks the same
    // way, so a smaller z is nearer. Moving the tile created first shows that distance, not
    // creation order, decides.
    below->GetTransform()->SetPosition({0.0F, 0.0F, -1.0F});
    ui.Tap({270.0F, 480.0F});
    EXPECT_EQ(below->events.size(), 3U);
    EXPECT_TRUE(above->events.empty());
}

TEST_F(PointerTest, AThrowingHandlerIsLoggedAndTheTouchStaysWithTheUi) {
    auto* tile = ui.AddTile("Tile", {0.0F, 0.0F}, {1.0F, 1.0F});
    int clicks = 0;
    Engine2D::Button* button = ui.AddButton("Button", {0.0F, 0.0F}, {200.0F, 200.0F}, clicks);
    // This handler is added after the counting one, so clicks still reaches 1 before the exception
    // is thrown. The exception must not make the dispatcher treat the touch as unhandled and offer
    // it to the tile.
    button->AddOnClick([] { throw std::runtime_error("broken handler"); });
    Engine2D::ScopedLogCapture log;
    ui.Tap({270.0F, 480.0F});
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log->Contains("broken handler"));
    EXPECT_TRUE(tile->events.empty());
}

TEST_F(PointerTest, AMaskHidesTheClippedPartOfAButtonFromThePointer) {
    Engine2D::Image* viewport = ui.AddImage("Viewport", {0.0F, 0.0F}, {100.0F, 100.0F});
    // The viewport must not take touches itself, or it would stand in for the button. Its mask
    // still clips what lies inside.
    viewport->SetRaycastTarget(false);
    viewport->GetGameObject()->AddComponent<Engine2D::Mask>();
    int clicks = 0;
    ui.AddButton("Wide", {0.0F, 0.0F}, {300.0F, 50.0F}, clicks, viewport->GetTransform());
    // The button spans x 120 to 420 but the mask shows only 220 to 320. So x 400 is on the button
    // and hidden, while x 300 is on it and visible.
    ui.Tap({400.0F, 480.0F});
    EXPECT_EQ(clicks, 0);
    ui.Tap({300.0F, 480.0F});
    EXPECT_EQ(clicks, 1);
}

// A new toggle is on, so the first click turns it off. That click lands on the mark, which lies
// over the box, and still reaches the toggle on the parent. The second lands at x 300, past the
// mark's edge at 295.
TEST_F(PointerTest, AToggleFlipsOnEachClickAndShowsItsMark) {
    Engine2D::Image* box = ui.AddImage("Toggle", {0.0F, 0.0F}, {100.0F, 100.0F});
    auto* toggle = box->GetGameObject()->AddComponent<Engine2D::Toggle>();
    Engine2D::GameObject* mark =
        ui.AddImage("Check", {0.0F, 0.0F}, {50.0F, 50.0F}, box->GetTransform())->GetGameObject();
    toggle->SetGraphic(mark);
    std::vector<bool> heard;
    toggle->AddOnValueChanged([&heard](bool on) { heard.push_back(on); });
    ui.Tap({270.0F, 480.0F});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(mark->ActiveSelf());
    ui.Tap({300.0F, 480.0F});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(mark->ActiveSelf());
    // Setting the value it already has must not notify, so the listener has heard just the two
    // clicks.
    toggle->SetIsOn(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

// Three pages of 200 units in a 200-unit viewport centred on the screen.
class PagerTest : public PointerTest {
protected:
    // The content hangs by its left edge from the viewport's left edge, so page 0 is in view at
    // the start. Page centres lie at 100, 300 and 500 along the 600-unit strip. The pages are
    // added before the content is handed to the pager, which counts them.
    void SetUp() override {
        Engine2D::Image* viewport = ui.AddImage("Viewport", {0.0F, 0.0F}, {200.0F, 200.0F});
        viewport->GetGameObject()->AddComponent<Engine2D::Mask>();
        pager = viewport->GetGameObject()->AddComponent<Engine2D::HorizontalScrollSnap>();
        Engine2D::GameObject* content = ui.Graph().CreateObject("Content", viewport->GetTransform());
        auto& rect = Engine2D::RectTransform::Of(*content);
        rect.SetPivot({0.0F, 0.5F});
        rect.SetAnchors({0.0F, 0.5F}, {0.0F, 0.5F});
        rect.SetSizeDelta({600.0F, 200.0F});
        for (int page = 0; page < 3; ++page) {
            ui.AddButton("Page" + std::to_string(page), {100.0F + 200.0F * static_cast<float>(page), 0.0F},
                         {200.0F, 200.0F}, clicks[page], &content->GetTransform())
                ->GetComponent<Engine2D::RectTransform>()
                ->SetAnchors({0.0F, 0.5F}, {0.0F, 0.5F});
        }
        pager->SetContent(&rect);
        ui.headless.Step();
    }
    // Moves in four equal steps, so that the pager sees a drag and not one jump: -80 gives x 250,
    // 230, 210 and 190. The half second afterwards lets the content settle before the caller
    // checks it.
    void Drag(float dx) {
        ui.headless.Press({270.0F, 480.0F});
        for (int step = 1; step <= 4; ++step) {
            ui.headless.Move({270.0F + dx * static_cast<float>(step) / 4.0F, 480.0F});
        }
        ui.headless.Release({270.0F + dx, 480.0F});
        ui.headless.RunFor(0.5);
    }

    Engine2D::HorizontalScrollSnap* pager = nullptr;
    int clicks[3] = {0, 0, 0};
};

// A page is 200 units wide, so a fifth is 40: dragging 80 turns the page and dragging 30 springs
// back. Position runs from 0 on the first page to 1 on the last, which puts page 1 of 0 to 2 at
// 0.5.
TEST_F(PagerTest, ADragPastAFifthOfAPageTurnsItAndTheContentSettlesOnThePage) {
    EXPECT_EQ(pager->pageCount(), 3);
    Drag(-80.0F);
    EXPECT_EQ(pager->currentPage(), 1);
    EXPECT_NEAR(pager->horizontalNormalizedPosition(), 0.5F, 1e-4F);
    EXPECT_EQ(clicks[0], 0) << "a drag never clicks the page it started on";

    Drag(-30.0F);
    EXPECT_EQ(pager->currentPage(), 1);
    EXPECT_NEAR(pager->horizontalNormalizedPosition(), 0.5F, 1e-4F);

    Drag(-100.0F);
    Drag(-100.0F);
    EXPECT_EQ(pager->currentPage(), 2) << "no page past the last";
    // A plain tap still clicks, and it is page 2's button that lies at the screen centre once the
    // content has settled.
    ui.Tap({270.0F, 480.0F});
    EXPECT_EQ(clicks[2], 1);
}

TEST_F(PagerTest, PagesCanBeTurnedFromCodeAndTellTheirListeners) {
    std::vector<std::int32_t> pages;
    pager->AddOnPageChanged([&pages](std::int32_t page) { pages.push_back(page); });
    // With true the content jumps: the position is right before any frame has run. The step back
    // that follows is animated and needs time to arrive.
    pager->GoToScreen(2, true);
    EXPECT_NEAR(pager->horizontalNormalizedPosition(), 1.0F, 1e-4F);
    pager->PreviousScreen();
    ui.headless.RunFor(0.5);
    EXPECT_NEAR(pager->horizontalNormalizedPosition(), 0.5F, 1e-4F);
    // A page below the first is held to 0. Listeners hear of it at once, since no frame runs
    // between this call and the check.
    pager->GoToScreen(-4);
    EXPECT_EQ(pages, (std::vector<std::int32_t>{2, 1, 0}));
}

} // namespace
