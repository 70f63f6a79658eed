// The seat panel: labels, replaced notices, and the turn bar with its reminder and its end.
#include "Engine2D/GameObject.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/Text.h"
#include "UI/MultilingualText.h"
#include "UI/PlayerProfileController.h"
#include "UI/Widgets/NotificationBox.h"
#include "support/ScopedMemoryStore.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::UI::PlayerProfileController;

// A panel wired by hand from single objects, with counters for what it tells the outside: the keys
// of its notices and the number of times the bar ran out.
struct Panel : ::testing::Test {
    Panel() {
        auto& graph = headless.GetEngine().GetSceneGraph();
        auto* object = graph.CreateObject("Panel");
        panel = object->AddComponent<PlayerProfileController>();
        panel->score = graph.CreateObject("Score")->AddComponent<Engine2D::Text>();
        panel->progressTimer = graph.CreateObject("Bar")->AddComponent<Engine2D::Image>();
        auto* box = graph.CreateObject("Notice");
        panel->notiBox = box->AddComponent<NotificationBox>();
        content = box->AddComponent<MultilingualText>();
        // The sink notes the key and not the translated text, so the tests can tell the notices
        // apart in whatever language is active.
        content->SetTextSink([this](const std::string&) { keys.push_back(content->multilingual_key); });
        // No background is bound; these tests look at the notice's key and do not need its size.
        panel->notiBox->Bind(content, nullptr, box->AddComponent<Engine2D::CanvasGroup>());
        panel->onEndTimer = [this] { ++runOuts; };
        headless.Step();
    }
    // Counts the reminder's key among all notices noted so far, so it does not go down when a
    // timer stops.
    int Reminders() const {
        return static_cast<int>(std::count(keys.begin(), keys.end(), "notify_user_turn"));
    }

    ScopedMemoryStore store;
    Engine2D::Headless headless;
    PlayerProfileController* panel = nullptr;
    MultilingualText* content = nullptr;
    std::vector<std::string> keys;
    int runOuts = 0;
};

TEST_F(Panel, ScoreLabelAndANewerNoticeReplacingTheText) {
    panel->SetScore(0);
    EXPECT_EQ(panel->score->text(), "0");
    panel->ShowNotification("notify_user_win", 3.0F, {});
    headless.RunFor(1.0);
    // The first notice is meant to stay for 3 seconds and is still up after 1. The newer one
    // replaces its text at once, without waiting for it to end.
    panel->ShowNotification("notify_bot_no_domino", 3.0F, {});
    EXPECT_EQ(content->multilingual_key, "notify_bot_no_domino");
}

TEST_F(Panel, TheReminderComesOnlyAfterTheFirstTouch) {
    panel->StartTimer();
    // Longer than the 5.6 seconds after which the reminder has come in the second half, so only
    // the missing touch can hold it back.
    headless.RunFor(6.0);
    EXPECT_EQ(Reminders(), 0);
    // The timer is stopped before it is started again, so the second half measures from an empty
    // bar.
    panel->StopTimer();
    panel->NoteTouch();
    panel->StartTimer();
    headless.RunFor(4.9);
    EXPECT_EQ(Reminders(), 0);
    headless.RunFor(0.7);
    EXPECT_GT(Reminders(), 0);
    // 4.9 and 0.7 seconds make 5.6 of the bar's 30, a fill of about 0.19. The reminder came
    // between those two checks.
    EXPECT_NEAR(panel->progressTimer->fillAmount(), 5.6F / 30.0F, 0.02F);
}

TEST_F(Panel, APausedBarHoldsAndAFullBarRunsOutOnce) {
    panel->StartTimer();
    headless.RunFor(10.0);
    panel->PauseTimer();
    // 10 seconds and these 30 would be more than the whole bar, so a pause that let time run on
    // would show up as a run-out.
    headless.RunFor(30.0);
    EXPECT_EQ(runOuts, 0);
    panel->ResumeTimer();
    // 10 + 25 = 35 seconds of running time, 5 past the end: enough for a repeated callback to be
    // noticed.
    headless.RunFor(25.0);
    EXPECT_EQ(runOuts, 1);
    panel->StopTimer();
    EXPECT_FLOAT_EQ(panel->progressTimer->fillAmount(), 0.0F);
}

} // namespace
