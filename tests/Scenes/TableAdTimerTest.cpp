// The in-game ad timer on the real table: 180 s of running game time bring an interstitial over a frozen
// table, then the thank-you dialog, and the count starts again only when that dialog is done.
#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Engine/Controller/GameController.h"
#include "Engine/Controller/HistoryController.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Random.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Image.h"
#include "Scenes/TableScene.h"
#include "UI/Dialog/ThankYouDialog.h"
#include "UI/TimeBar.h"
#include "support/MatchTable.h"
#include "support/OpenTable.h"

#include <gtest/gtest.h>

namespace {

using Dominoes::UI::TimeBar;

class TableAdTimerTest : public ::testing::Test {
protected:
    TableAdTimerTest() {
        analytics.manager->onEvent = [this](const TestSupport::SentEvent& sent) {
            if (sent.name == "track_ad") {
                adEvents.push_back(sent.Line());
            }
        };
        // An ad stays on screen until a test calls AnswerPending, which gives the tests time to
        // look at the table beneath it.
        ads->holdAnswers = true;
        TestSupport::OpenTable(headless, GameConfigs::GameMode::Draw, 5);
        bar = Graph().FindObjectOfType<TimeBar>();
        tablesOpener = bar->openThankYou;
        bar->openThankYou = [this](GameController&, std::function<void()> closed) {
            ++thankYous;
            closeThankYou = std::move(closed);
        };
        Dominoes::MultiAdsController::GetInstance()->SetAdsService(ads);
    }
    Engine2D::SceneGraph& Graph() { return headless.GetEngine().GetSceneGraph(); }
    double GameTime() { return headless.GetEngine().GetTime().GameTime(); }
    // Runs until `seconds` more of game time have passed (frames of a tenth of a second).
    void PlayFor(double seconds) {
        const double until = GameTime() + seconds;
        // The second argument bounds the run, since game time may stand still: 90 s of play get at
        // most 181 s. The result is not checked here, so the tests' own expectations must notice a
        // run cut short.
        headless.RunUntil([&] { return GameTime() >= until; }, seconds * 2.0 + 1.0);
    }

    // Declared first and so destroyed last: the memory store outlives the engine and the table in
    // it.
    ScopedMemoryStore store;
    TestSupport::RecordedAnalytics analytics;
    std::vector<std::string> adEvents;
    Engine2D::Headless headless;
    std::shared_ptr<TestSupport::ScriptedAds> ads = std::make_shared<TestSupport::ScriptedAds>();
    TimeBar* bar = nullptr;
    int thankYous = 0;
    std::function<void()> closeThankYou;
    TimeBar::ThankYouOpener tablesOpener;
};

TEST_F(TableAdTimerTest, TheBarFillsOverThreeMinutesThenTheInterstitialFreezesTheTable) {
    PlayFor(90.0);
    EXPECT_NEAR(bar->timeBar->fillAmount(), 0.5F, 0.01F);
    // 90 + 89 = 179 s, one short of the limit; the next 1.5 s carry the count past 180.
    PlayFor(89.0);
    EXPECT_EQ(ads->shows, 0);
    PlayFor(1.5);
    ASSERT_EQ(ads->shows, 1);
    const double frozenAt = GameTime();
    const auto tilesLaid = Graph().FindObjectOfType<GameController>()->history()->GetLine().TileCount();
    // RunFor goes on stepping while the time scale is 0, which PlayFor's game-time target could
    // not do.
    headless.RunFor(60.0);
    EXPECT_EQ(headless.GetEngine().GetTime().TimeScale(), 0.0F);
    EXPECT_DOUBLE_EQ(GameTime(), frozenAt) << "game time stands still under the ad";
    EXPECT_EQ(Graph().FindObjectOfType<GameController>()->history()->GetLine().TileCount(), tilesLaid);
    EXPECT_EQ(thankYous, 0);

    ads->AnswerPending(Ovra::AdResult::NotLoaded);
    EXPECT_EQ(adEvents, (std::vector<std::string>{"track_ad scene_game interstitial ad_start",
                                                  "track_ad scene_game interstitial ad_not_loaded"}));
    EXPECT_EQ(thankYous, 1) << "the thank-you dialog follows whatever the ad did";
    // The dialog is asked for within the answer itself, but the time scale is read only after one
    // more frame.
    headless.Step();
    EXPECT_EQ(headless.GetEngine().GetTime().TimeScale(), 1.0F);
}

TEST_F(TableAdTimerTest, TheCountStartsAgainOnlyWhenTheThankYouDialogIsDone) {
    PlayFor(180.5);
    ASSERT_EQ(ads->shows, 1);
    ads->AnswerPending(Ovra::AdResult::Completed);
    ASSERT_EQ(thankYous, 1);
    // 200 s would be enough for another ad if the count ran on under the dialog.
    PlayFor(200.0);
    EXPECT_EQ(ads->shows, 1) << "no second ad while the thank-you dialog is open";
    closeThankYou();
    EXPECT_FLOAT_EQ(bar->countTimeBar, 0.0F);
    PlayFor(179.0);
    EXPECT_EQ(ads->shows, 1);
    PlayFor(1.5);
    EXPECT_EQ(ads->shows, 2);
}

TEST_F(TableAdTimerTest, TheThankYouGiftOpensOnTheTableAndItsClaimStartsTheCountAgain) {
    // Must come before the ad is answered, because the answer is what calls the opener.
    bar->openThankYou = tablesOpener;
    PlayFor(180.5);
    ads->AnswerPending(Ovra::AdResult::Completed);
    auto* thanks = Graph().FindObjectOfType<ThankYouDialog>();
    ASSERT_NE(thanks, nullptr);
    EXPECT_EQ(thanks->GetTransform()->Parent(),
              Graph().FindObjectOfType<GameController>()->canvas()->GetTransform());
    headless.RunFor(1.1);
    EXPECT_EQ(headless.GetEngine().GetTime().TimeScale(), 0.0F) << "the gift freezes the table";
    const auto chips = Prefs::GetInt(Prefs::user_chip);
    thanks->OnClaimClicked();
    EXPECT_EQ(Prefs::GetInt(Prefs::user_chip), chips + ThankYouDialog::CLAIM_CHIPS);
    headless.RunFor(1.1);
    EXPECT_EQ(Graph().FindObjectOfType<ThankYouDialog>(), nullptr);
    EXPECT_LT(bar->countTimeBar, 0.5F) << "the count started again when the gift closed";
    // The count starts below 0.5, so 181 s more take it past 180 but nowhere near a third ad.
    PlayFor(181.0);
    EXPECT_EQ(ads->shows, 2);
}

// The end of a hand asks for its ad while game time runs: the timer's must not take over its callback.
TEST_F(TableAdTimerTest, TheTimersAdWaitsForAnAdAnotherScreenIsStillShowing) {
    PlayFor(170.0);
    int handGoesOn = 0;
    Dominoes::MultiAdsController::GetInstance()->ShowInterstitial(Track::Category::scene_game,
                                                                  [&] { ++handGoesOn; });
    // 170 + 20 = 190 s: the timer is due while the other ad is still pending, so the single show
    // counted is that other ad.
    PlayFor(20.0);
    EXPECT_EQ(ads->shows, 1) << "the timer waits";
    ads->AnswerPending(Ovra::AdResult::Completed);
    EXPECT_EQ(handGoesOn, 1);
    headless.Step();
    EXPECT_EQ(ads->shows, 2) << "and asks once the other ad is over";
}

} // namespace
