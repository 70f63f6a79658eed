// The dialog base through the pointer and the clock: hooks with and without the pop, placement on the
// canvas, stacking, both ways of closing, the loading screen, the breadcrumb, and templates that fail.
#include "UI/Dialog.h"

#include "Engine2D/Log.h"
#include "Engine2D/Time.h"
#include "Scenes/Templates/DialogKit.h"
#include "UI/ButtonLog.h"
#include "UI/Dialog/LoadingDialog.h"
#include "support/DialogTestScene.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::Scenes::DialogKit;
using Engine2D::Vector2;

// Exercises the dialog base with a small template made of a backdrop, a panel and a close button,
// registered by the fixture and loaded by name in each test. Opening a dialog attaches counters to
// its four hooks; the tests then tap the canvas or call Hide, advance the clock, and compare the
// counters and a weak reference with what should have happened by then. The counters are shared by
// every dialog a test opens. The last tests turn to the one-line breadcrumb that a button handler
// logs.
constexpr Vector2 PANEL{400.0F, 300.0F};
constexpr const char* TEST_TEMPLATE = "TestDialog";

// The size of the panel goes through PANEL because CloseButtonScreen computes the tap point from
// the same constant; a panel of another size would make the close taps miss.
Engine2D::GameObject* BuildTestDialog(Engine2D::SceneGraph& scene) {
    auto& dialog = DialogKit::Root<Dialog>(scene, TEST_TEMPLATE);
    DialogKit::Backdrop(dialog);
    DialogKit::CloseButton(dialog, DialogKit::Panel(dialog, PANEL));
    return dialog.GetGameObject();
}

class DialogTest : public testing::Test {
protected:
    DialogTest() {
        // Registered under folder plus name, the path that Load builds from the bare name, as the
        // error tests below confirm with Prefabs/Dialog/TestDialog.
        scene.Headless().GetEngine().GetTemplates().Register(
            std::string(Dialog::TEMPLATE_FOLDER) + TEST_TEMPLATE, BuildTestDialog);
    }

    // A test dialog with every hook counted, shown on the canvas.
    Dialog& Open(bool isEffect = true) {
        Dialog* dialog = Dialog::Load<Dialog>(TEST_TEMPLATE);
        dialog->isEffect = isEffect;
        // The hooks must be in place before Show, since without the pop both show hooks run inside
        // that call.
        dialog->OnShow([this] { ++shows; })
            .OnDidShow([this] { ++didShows; })
            .OnBeginHide([this] { ++beginHides; })
            .OnHide([this] { ++hides; });
        dialog->Show(scene.Canvas(), 0);
        return *dialog;
    }
    Vector2 CloseButtonScreen() const {
        // The button's centre lies 40 in and 38 down from the panel's top right corner: 200 - 40 =
        // 160 and 150 - 38 = 112 from the canvas centre.
        return scene.ScreenOfCanvas({PANEL.x * 0.5F - 40.0F, PANEL.y * 0.5F - 38.0F});
    }
    void RunFor(double seconds) { scene.Headless().RunFor(seconds); }

    TestSupport::DialogTestScene scene;
    int shows = 0;
    int didShows = 0;
    int beginHides = 0;
    int hides = 0;
};

TEST_F(DialogTest, WithoutThePopHooksRunInsideShowAndHideAndTheObjectGoesAtOnce) {
    Dialog& dialog = Open(false);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(didShows, 1);
    EXPECT_EQ(dialog.GetTransform()->LocalScale(), Engine2D::Vector3::One());

    Engine2D::WeakRef<Dialog> alive(&dialog);
    dialog.Hide();
    EXPECT_EQ(beginHides, 1);
    EXPECT_EQ(hides, 1);
    // Destruction is deferred: the object is marked at once, but the weak reference only empties
    // after the next step.
    EXPECT_TRUE(dialog.GetGameObject()->IsDestroying());
    scene.Headless().Step();
    EXPECT_FALSE(alive);
}

TEST_F(DialogTest, WithThePopHooksWaitATenthOfASecondAndTheObjectLivesThroughTheShrink) {
    Dialog& dialog = Open(true);
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(didShows, 0);
    // Half way through the tenth of a second the scale lies between 0.9 and 1. The next 0.06 s
    // brings the total to 0.11 s, just past the end.
    RunFor(0.05);
    EXPECT_EQ(didShows, 0);
    EXPECT_LT(dialog.GetTransform()->LocalScale().x, 1.0F);
    EXPECT_GT(dialog.GetTransform()->LocalScale().x, 0.9F);
    RunFor(0.06);
    EXPECT_EQ(didShows, 1);
    EXPECT_FLOAT_EQ(dialog.GetTransform()->LocalScale().x, 1.0F);

    Engine2D::WeakRef<Dialog> alive(&dialog);
    dialog.Hide();
    EXPECT_EQ(beginHides, 1);
    RunFor(0.09);
    EXPECT_TRUE(alive);
    EXPECT_EQ(hides, 0);
    // The shrink goes from 1 towards 0.9 in 0.1 s, so after 0.09 s the scale is about 1 - 0.09 =
    // 0.91.
    EXPECT_NEAR(dialog.GetTransform()->LocalScale().x, 0.91F, 0.02F);
    RunFor(0.03);
    EXPECT_EQ(hides, 1);
    EXPECT_FALSE(alive);
}

TEST_F(DialogTest, ThePopRunsOnRealTimeSoADialogOverAPausedTableStillOpensAndCloses) {
    // With the scale at zero a pop on game time would never advance, and neither the did-show hook
    // nor the destruction would come.
    scene.Headless().GetEngine().GetTime().SetTimeScale(0.0F);
    Engine2D::WeakRef<Dialog> alive(&Open(true));
    RunFor(0.15);
    EXPECT_EQ(didShows, 1);
    alive->Hide();
    RunFor(0.15);
    EXPECT_FALSE(alive);
}

TEST_F(DialogTest, ShowMakesItTheCanvasLastChildAtTheOrderGivenAsDepth) {
    // Gives the canvas another child, so that being last means something.
    scene.ui.AddImage("Table", {}, {540.0F, 960.0F});
    Dialog* dialog = Dialog::Load<Dialog>(TEST_TEMPLATE);
    dialog->GetTransform()->SetLocalPosition({3.0F, 4.0F, 0.0F});
    dialog->Show(scene.Canvas(), 7);
    const Engine2D::Transform& canvas = *scene.Canvas().GetTransform();
    EXPECT_EQ(canvas.GetChild(canvas.ChildCount() - 1), dialog->GetTransform());
    // The order replaces only z; the x and y set before Show are kept.
    EXPECT_EQ(dialog->GetTransform()->LocalPosition(), Engine2D::Vector3(3.0F, 4.0F, 7.0F));
}

TEST_F(DialogTest, TheSecondDialogCoversTheFirstAndClosingItLeavesTheFirstUsable) {
    Engine2D::WeakRef<Dialog> first(&Open(false));
    Engine2D::WeakRef<Dialog> second(&Open(false));

    // The tap lands on both backdrops, yet only the upper dialog may take it: one hide, not two.
    scene.Tap(TestSupport::DialogTestScene::OUTSIDE);
    EXPECT_FALSE(second);
    ASSERT_TRUE(first);
    EXPECT_EQ(hides, 1);

    scene.Tap(CloseButtonScreen());
    EXPECT_FALSE(first);
    EXPECT_EQ(hides, 2);
}

TEST_F(DialogTest, APressOnThePanelClosesNothing) {
    Engine2D::WeakRef<Dialog> dialog(&Open(false));
    // The canvas centre is also the panel's centre, well away from the button.
    scene.Tap(scene.ScreenOfCanvas({0.0F, 0.0F}));
    EXPECT_TRUE(dialog);
    EXPECT_EQ(scene.Clicks(), 0u);
}

TEST_F(DialogTest, ClosingWritesTheBreadcrumbClicksAndHides) {
    Engine2D::ScopedLogCapture log;
    Open(false);
    scene.Tap(CloseButtonScreen());
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Info, "Dialog.cpp:"), 1u);
    EXPECT_TRUE(log->Contains(": OnCloseClicked"));
    EXPECT_EQ(scene.Clicks(), 1u);
    EXPECT_EQ(hides, 1);

    Open(false);
    scene.Tap(TestSupport::DialogTestScene::OUTSIDE);
    EXPECT_TRUE(log->Contains(": OnTouchOutside"));
    EXPECT_EQ(scene.Clicks(), 2u);
    EXPECT_EQ(hides, 2);
}

TEST_F(DialogTest, HooksAddedAfterItAppearedStillRunAtItsHideInTheOrderAdded) {
    Dialog& dialog = Open(true);
    RunFor(0.2);
    std::vector<int> order;
    // The second hook appends to the list that is being run, so the run has to cope with the list
    // growing under it. A loop holding iterators or a fixed count would break here or miss the 3.
    dialog.OnHide([&order] { order.push_back(1); }).OnHide([&order, &dialog] {
        order.push_back(2);
        // One added while the list runs still runs.
        dialog.OnHide([&order] { order.push_back(3); });
    });
    dialog.Hide();
    RunFor(0.2);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(hides, 1);
}

TEST_F(DialogTest, ASecondHideWhileClosingRunsNoHookTwice) {
    Dialog& dialog = Open(true);
    RunFor(0.2);
    dialog.Hide();
    // The second Hide arrives half way through the shrink, when the begin hook has run and the
    // hide hook has not.
    RunFor(0.05);
    dialog.Hide();
    RunFor(0.2);
    EXPECT_EQ(beginHides, 1);
    EXPECT_EQ(hides, 1);
}

TEST_F(DialogTest, TheLoadingScreenBackdropOnlyClicks) {
    Engine2D::ScopedLogCapture log;
    LoadingDialog* loading = LoadingDialog::Create();
    ASSERT_NE(loading, nullptr);
    int hidden = 0;
    loading->OnBeginHide([&hidden] { ++hidden; });
    loading->Show(scene.Canvas(), 0);
    RunFor(0.2);
    Engine2D::WeakRef<LoadingDialog> alive(loading);

    scene.Tap(TestSupport::DialogTestScene::OUTSIDE);
    EXPECT_TRUE(alive);
    EXPECT_EQ(hidden, 0);
    // The click proves that the tap reached the backdrop, so the dialog did not survive merely
    // because the tap missed.
    EXPECT_EQ(scene.Clicks(), 1u);
}

TEST_F(DialogTest, AnUnknownTemplateGivesNoDialogAndAnErrorNamingItsPath) {
    Engine2D::ScopedLogCapture log;
    const std::size_t objects = scene.ui.Graph().ObjectCount();
    EXPECT_EQ(Dialog::Load<Dialog>("NoSuchDialog"), nullptr);
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Error, "Prefabs/Dialog/NoSuchDialog"), 1u);
    EXPECT_EQ(scene.ui.Graph().ObjectCount(), objects);
}

TEST_F(DialogTest, ATemplateWithoutTheDialogAskedForGivesNoDialogAndLeavesNothingBehind) {
    Engine2D::ScopedLogCapture log;
    EXPECT_EQ(Dialog::Load<LoadingDialog>(TEST_TEMPLATE), nullptr);
    EXPECT_EQ(log->Count(Engine2D::LogLevel::Error, "Prefabs/Dialog/TestDialog"), 1u);
    // The instance made from the template is removed with the frame, so the graph is searched only
    // after a step.
    scene.Headless().Step();
    EXPECT_EQ(scene.ui.Graph().Find(TEST_TEMPLATE), nullptr);
}

TEST_F(DialogTest, AHandlerBoundToADialogThatIsGoneDoesNothing) {
    Dialog& dialog = Open(false);
    // Bound while the dialog is alive and called after it is gone. The handler must notice this
    // without touching the dialog, which the empty log and the zero clicks show.
    const auto close = DialogKit::Handler(dialog, &Dialog::OnCloseClicked);
    dialog.Hide();
    scene.Headless().Step();
    Engine2D::ScopedLogCapture log;
    close();
    EXPECT_TRUE(log->Entries().empty());
    EXPECT_EQ(scene.Clicks(), 0u);
}

struct BreadcrumbCase {
    const char* path;
    const char* line;
};

class ButtonLogLineTest : public testing::TestWithParam<BreadcrumbCase> {};

TEST_P(ButtonLogLineTest, NamesTheFileWithoutItsFoldersTheLineAndTheHandler) {
    EXPECT_EQ(Dominoes::UI::ButtonLog::Line("OnCloseClicked", GetParam().path, 137), GetParam().line);
}

// Folders are cut at either kind of slash, a bare name is kept whole, and an empty path still
// yields the line number and handler.
INSTANTIATE_TEST_SUITE_P(
    Paths, ButtonLogLineTest,
    testing::Values(BreadcrumbCase{"/src/Assets/Scripts/UI/Dialog.cpp", "Dialog.cpp:137: OnCloseClicked"},
                    BreadcrumbCase{"C:\\game\\UI\\Dialog.cpp", "Dialog.cpp:137: OnCloseClicked"},
                    BreadcrumbCase{"Dialog.cpp", "Dialog.cpp:137: OnCloseClicked"},
                    BreadcrumbCase{"", ":137: OnCloseClicked"}));

} // namespace
