// The self-closing notices: their line, their two seconds on screen without hide hooks, and stacking.
#include "Engine2D/Translator.h"
#include "UI/Dialog/NoAdDialog.h"
#include "UI/Dialog/PurchaseFailDialog.h"
#include "UI/Dialog/WatchAdFailDialog.h"
#include "UI/MultilingualText.h"
#include "support/DialogTestScene.h"

#include <gtest/gtest.h>

namespace {

// Runs one set of checks over three notices, each case supplying a factory and the translation key
// its line must use. Every test opens its notice on the fixture's scene, drives the headless
// clock, and mostly watches through a weak reference whether the notice is still there. The
// fixture adds up the hide hooks of all notices it opens, which separates a notice that merely
// went from one that ran its hide.
struct NoticeCase {
    const char* name;
    const char* key;
    NoticeDialog* (*create)();
};

class DialogNoticeTest : public testing::TestWithParam<NoticeCase> {
protected:
    NoticeDialog& Open() {
        NoticeDialog* notice = GetParam().create();
        EXPECT_NE(notice, nullptr);
        notice->OnHide([this] { ++hides; });
        notice->Show(scene.Canvas(), 0);
        return *notice;
    }

    TestSupport::DialogTestScene scene;
    int hides = 0;
};

TEST_P(DialogNoticeTest, ShowsItsTranslatedLine) {
    NoticeDialog& notice = Open();
    scene.Headless().Step();
    ASSERT_NE(notice.noticeText, nullptr);
    EXPECT_EQ(notice.noticeText->multilingual_key, GetParam().key);
    EXPECT_EQ(notice.noticeText->text(), Engine2D::Translator::Shared().Translate(GetParam().key));
    // A lookup that echoed the key back would satisfy the line above, so the shown text must also
    // differ from the key.
    EXPECT_NE(notice.noticeText->text(), GetParam().key);
}

TEST_P(DialogNoticeTest, GoesTwoSecondsAfterItStartsWithoutRunningHideHooks) {
    Engine2D::WeakRef<NoticeDialog> notice(&Open());
    // The two runs bracket the limit: still there at 1.95 s, gone by 2.05 s.
    scene.Headless().RunFor(1.95);
    EXPECT_TRUE(notice);
    scene.Headless().RunFor(0.1);
    EXPECT_FALSE(notice);
    EXPECT_EQ(hides, 0);
}

TEST_P(DialogNoticeTest, ASecondNoticeStacksOnTopAndEachKeepsItsOwnTime) {
    Engine2D::WeakRef<NoticeDialog> first(&Open());
    scene.Headless().RunFor(1.0);
    Engine2D::WeakRef<NoticeDialog> second(&Open());
    EXPECT_GT(second->GetTransform()->GetSiblingIndex(), first->GetTransform()->GetSiblingIndex());
    // The clock now reads 2.1 s, past the first notice's two seconds, while the second is only 1.1
    // s old. The next run brings the second to 2.1 s of its own.
    scene.Headless().RunFor(1.1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    scene.Headless().RunFor(1.0);
    EXPECT_FALSE(second);
}

TEST_P(DialogNoticeTest, TheGameTimeBeingFrozenDoesNotKeepItOnScreen) {
    // Frozen before the notice opens, so its whole life passes at time scale zero.
    scene.Headless().GetEngine().GetTime().SetTimeScale(0.0F);
    Engine2D::WeakRef<NoticeDialog> notice(&Open());
    scene.Headless().RunFor(2.1);
    EXPECT_FALSE(notice);
}

TEST_P(DialogNoticeTest, ItsKeyIsInBothTables) {
    for (const char* language : {"en", "vi"}) {
        Engine2D::Translator translator;
        translator.SetLanguage(language);
        EXPECT_TRUE(translator.HasKey(GetParam().key)) << language;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Notices, DialogNoticeTest,
    testing::Values(NoticeCase{"NoAdDialog", "no_ad", []() -> NoticeDialog* { return NoAdDialog::Create(); }},
                    NoticeCase{"WatchAdFailDialog", "watch_ad_fail",
                               []() -> NoticeDialog* { return WatchAdFailDialog::Create(); }},
                    NoticeCase{"PurchaseFailDialog", "purchase_fail",
                               []() -> NoticeDialog* { return PurchaseFailDialog::Create(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
