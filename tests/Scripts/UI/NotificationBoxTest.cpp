// The seat notice: invisible at start, a background that fits its text, and the fade in, hold and fade
// out of Show, with the hide callback and destruction of boxes made to go.
#include "UI/Widgets/NotificationBox.h"

#include "Engine2D/Translator.h"
#include "Engine2D/Ui/Text.h"
#include "UI/LanguageManager.h"
#include "support/UiTestScene.h"

#include <gtest/gtest.h>

namespace {

// The notice is put together by hand: a root with the group and the box, and under it a background
// and a label. The scene owns these objects; the pointers kept here are only for looking at them.
class NotificationBoxTest : public testing::Test {
protected:
    void SetUp() override {
        LanguageManager::Reset();
        // The device language is fixed to English, so the translated text and the widths worked
        // out from it do not depend on the machine. It is set after the Reset, which starts the
        // manager afresh.
        LanguageManager::SetDeviceLanguageSource([] { return "en_US"; });
        Engine2D::GameObject* root = ui.Graph().CreateObject("Notice", &ui.CanvasTransform());
        group = root->AddComponent<Engine2D::CanvasGroup>();
        auto* background = ui.AddImage("Background", {0, 0}, {10, 10}, &root->GetTransform());
        Engine2D::GameObject* label = ui.Graph().CreateObject("Content", &root->GetTransform());
        text = label->AddComponent<Engine2D::Text>("template");
        text->SetFontSize(20);
        // The label takes the size of its text, which is the size the background has to follow.
        text->SetFitToContent(true);
        auto* content = label->AddComponent<MultilingualText>();
        box = root->AddComponent<NotificationBox>();
        // The parts are bound before the first step, so the box has its group when it starts and
        // can make it invisible.
        box->Bind(content, background, group);
        backgroundRect = &background->rectTransform();
        ui.headless.Step();
    }
    // The language manager is shared by the tests in the process, so the fixed language is not
    // left behind.
    void TearDown() override { LanguageManager::Reset(); }

    // Runs to `seconds` after the call to Show.
    void RunTo(double seconds) {
        // Only the time still missing is run: RunTo(0.8) and then RunTo(1.0) runs 0.8 and 0.2
        // seconds. A later Show does not set the count back, so times stay measured from the first
        // one and have to grow.
        ui.headless.RunFor(seconds - shownFor, 0.01);
        shownFor = seconds;
    }

    TestSupport::UiTestScene ui;
    Engine2D::CanvasGroup* group = nullptr;
    Engine2D::Text* text = nullptr;
    NotificationBox* box = nullptr;
    Engine2D::RectTransform* backgroundRect = nullptr;
    double shownFor = 0.0;
};

TEST_F(NotificationBoxTest, StartsInvisibleAndLetsTouchesThrough) {
    EXPECT_FLOAT_EQ(group->alpha(), 0.0F);
    // With the alpha at 0 the notice must not count as UI under the pointer, or it would swallow
    // touches meant for what lies behind it.
    EXPECT_FALSE(Engine2D::PointerDispatcher::current()->IsPointerOverUi({270, 480}));
}

TEST_F(NotificationBoxTest, TheBackgroundFollowsTheTranslatedContent) {
    box->SetTextWithKey("user_coin_key", {"500"}).Show(1.0F);
    EXPECT_EQ(text->text(), "500 chips");
    // The text changes at once, but the background's size is read only after a frame has let it
    // follow.
    ui.headless.Step();
    // "500 chips": eight letters of 10 pixels and a space of 5, one line of 24.
    EXPECT_FLOAT_EQ(backgroundRect->rect().width, 85.0F + 100.0F);
    // The added 100 and 30 are the margins around the text, so the background measures 185 by 54.
    EXPECT_FLOAT_EQ(backgroundRect->rect().height, 24.0F + 30.0F);
}

TEST_F(NotificationBoxTest, AnEmptyKeyKeepsTheTemplatesText) {
    box->SetTextWithKey("");
    EXPECT_EQ(text->text(), "template");
}

struct AlphaCase {
    double at;
    float alpha;
};

class ShowTimeline : public NotificationBoxTest, public testing::WithParamInterface<AlphaCase> {};

// timeIn 0.2 with quadratic in, 1 second held, timeOut 0.2 with quadratic out.
TEST_P(ShowTimeline, FadesInHoldsAndFadesOut) {
    box->Show(1.0F);
    RunTo(GetParam().at);
    EXPECT_NEAR(group->alpha(), GetParam().alpha, 0.02F) << "at " << GetParam().at;
}

// Halfway into the fade in, at 0.1, the alpha is 0.5 squared, or 0.25. The hold runs from 0.2 to
// 1.2, and 1.3 is halfway out, where 0.75 of the alpha has gone. At 1.5 the notice is past its end
// at 1.4.
INSTANTIATE_TEST_SUITE_P(Cases, ShowTimeline,
                         testing::Values(AlphaCase{0.1, 0.25F}, AlphaCase{0.2, 1.0F}, AlphaCase{0.7, 1.0F},
                                         AlphaCase{1.2, 1.0F}, AlphaCase{1.3, 0.25F}, AlphaCase{1.5, 0.0F}));

TEST_F(NotificationBoxTest, ABoxFromATemplateStaysForTheNextNotice) {
    bool hidden = false;
    box->onHideDelegate = [&hidden] { hidden = true; };
    box->Show(0.5F);
    // The notice lasts 0.2 + 0.5 + 0.2 = 0.9 seconds, so at 1.5 it is long gone, yet neither the
    // callback has run nor the box left the scene.
    RunTo(1.5);
    EXPECT_FALSE(hidden);
    ASSERT_NE(ui.Graph().Find("Notice"), nullptr);
    box->Show(0.5F);
    // 0.25 seconds after the second Show, just inside its hold, which shows that the box can be
    // used again.
    RunTo(1.75);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0F);
}

TEST_F(NotificationBoxTest, ABoxMadeToGoRunsItsCallbackAndIsDestroyed) {
    int hidden = 0;
    box->destroyOnHide = true;
    box->onHideDelegate = [&hidden] { ++hidden; };
    box->Show(0.5F);
    // At 0.8 the fade out, from 0.7 to 0.9, is still under way, so the callback must wait.
    RunTo(0.8);
    EXPECT_EQ(hidden, 0);
    RunTo(1.0);
    EXPECT_EQ(hidden, 1);
    // The box is looked up by name, because the pointer kept in the fixture no longer leads to a
    // living object.
    EXPECT_EQ(ui.Graph().Find("Notice"), nullptr);
}

TEST_F(NotificationBoxTest, ANewNoticeRestartsTheTimelineFromTheCurrentAlpha) {
    box->Show(0.5F);
    RunTo(0.8);
    const float fading = group->alpha();
    EXPECT_LT(fading, 1.0F);
    box->Show(0.5F);
    RunTo(0.9);
    // The first timeline would have reached 0 by 0.9. A higher alpha than at 0.8 means that the
    // second Show replaced it and did not run beside it.
    EXPECT_GT(group->alpha(), fading) << "fading in again, not out";
    RunTo(1.5);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0F);
}

TEST_F(NotificationBoxTest, WithoutAGroupShowDoesNothing) {
    box->Bind(nullptr, nullptr, nullptr);
    box->Show(1.0F);
    RunTo(0.5);
    // The group still belongs to the root object, so it can be read after the box has let go of
    // it; its alpha stays at the starting 0.
    EXPECT_FLOAT_EQ(group->alpha(), 0.0F);
}

} // namespace
