// The dialog templates and the kit they are built from: every template opens its own dialog on a
// backdrop, registering twice is refused, and the kit's buttons and counter work as laid out.
#include "Scenes/Templates/DialogTemplates.h"

#include "Scenes/Templates/DialogKit.h"
#include "UI/Dialog/LoadingDialog.h"
#include "UI/Dialog/NoAdDialog.h"
#include "UI/Dialog/PurchaseFailDialog.h"
#include "UI/Dialog/WatchAdFailDialog.h"
#include "support/DialogTestScene.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::Scenes::DialogKit;

// Runs four ready-made dialogs through one shared table-driven test, then builds small dialogs
// from kit parts to check a button and a counter. Each test starts by making a DialogTestScene,
// which supplies the engine, graph and canvas that the rest works on. A dialog is created first,
// then shown on that canvas, and only after that are its rectangles measured or its button tapped.
struct TemplateCase {
    // Serves both as the expected object name and as the test's name suffix, so rows need distinct
    // names that are valid in a test name.
    const char* name;
    Dialog* (*create)();
    // Set only for rows whose dialog derives from NoticeDialog: the test's static_cast is
    // unchecked and relies on this flag.
    bool notice;
};

class DialogTemplatesTest : public testing::TestWithParam<TemplateCase> {
protected:
    TestSupport::DialogTestScene scene;
};

TEST_P(DialogTemplatesTest, OpensItsDialogOverAFullScreenBackdrop) {
    Dialog* dialog = GetParam().create();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetGameObject()->Name(), GetParam().name);
    EXPECT_TRUE(dialog->isEffect);
    ASSERT_NE(dialog->blurBackground, nullptr);
    EXPECT_TRUE(dialog->blurBackground->GetTransform().IsChildOf(*dialog->GetTransform()));
    dialog->Show(scene.Canvas(), 0);
    const Engine2D::Rect backdrop = Engine2D::RectTransform::Of(*dialog->blurBackground).CanvasRect();
    EXPECT_EQ(backdrop.Size(), scene.Canvas().Size());
    if (GetParam().notice) {
        EXPECT_NE(static_cast<NoticeDialog*>(dialog)->noticeText, nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Templates, DialogTemplatesTest,
    testing::Values(
        TemplateCase{"LoadingDialog", []() -> Dialog* { return LoadingDialog::Create(); }, false},
        TemplateCase{"NoAdDialog", []() -> Dialog* { return NoAdDialog::Create(); }, true},
        TemplateCase{"WatchAdFailDialog", []() -> Dialog* { return WatchAdFailDialog::Create(); }, true},
        TemplateCase{"PurchaseFailDialog", []() -> Dialog* { return PurchaseFailDialog::Create(); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogTemplatesRegistration, RegisteringTwiceIsRefused) {
    TestSupport::DialogTestScene scene;
    // The scene has already registered the templates, so this single call is the second
    // registration.
    EXPECT_THROW(Dominoes::Scenes::DialogTemplates::Register(scene.Headless().GetEngine().GetTemplates()),
                 std::invalid_argument);
}

TEST(DialogKitTest, AnActionButtonCallsItsHandlerAndItsLabelIsTranslated) {
    TestSupport::DialogTestScene scene;
    auto& dialog = DialogKit::Root<Dialog>(scene.ui.Graph(), "Sample");
    Engine2D::GameObject& panel = DialogKit::Panel(dialog, {400.0F, 300.0F});
    int presses = 0;
    Engine2D::Button& button =
        DialogKit::ActionButton(panel, "dialog_rule_gotit", {0.0F, -80.0F}, [&presses] { ++presses; });
    dialog.Show(scene.Canvas(), 0);
    scene.Headless().RunFor(0.2);
    // The tap uses the same offset the button was given within its panel, which works because the
    // panel's origin coincides with the canvas's.
    scene.Tap(scene.ScreenOfCanvas({0.0F, -80.0F}));
    EXPECT_EQ(presses, 1);
    const auto* label = button.GetGameObject()->GetComponentInChildren<Engine2D::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Got it");
}

TEST(DialogKitTest, TheChipCounterShowsItsValueBesideTheChip) {
    TestSupport::DialogTestScene scene;
    auto& dialog = DialogKit::Root<Dialog>(scene.ui.Graph(), "Sample");
    const DialogKit::ChipCounter counter = DialogKit::Counter(DialogKit::Panel(dialog, {400.0F, 300.0F}), {});
    ASSERT_NE(counter.value, nullptr);
    ASSERT_NE(counter.icon, nullptr);
    dialog.Show(scene.Canvas(), 0);
    const Engine2D::Rect icon = Engine2D::RectTransform::Of(*counter.icon).CanvasRect();
    const Engine2D::Rect value = Engine2D::RectTransform::Of(*counter.value->GetGameObject()).CanvasRect();
    // One unit of overlap is tolerated: an icon from 10 to 50 passes with the value starting at
    // 49, but not at 48.
    EXPECT_LE(icon.x + icon.width, value.x + 1.0F);
    EXPECT_EQ(counter.icon->GetComponent<Engine2D::Image>()->sprite(), "Images/NewImage/Button/chip");
}

} // namespace
