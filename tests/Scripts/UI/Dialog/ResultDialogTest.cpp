// The result dialog on the real table: the stake paid back to a winner, twice after a watched video, once
// with a notice when no video pays; the game's record closed; a new game of the same stake through the
// loading interstitial, or the menu when the chips are short.
#include "UI/Dialog/ResultDialog.h"

#include "Engine2D/Ui/Text.h"
#include "UI/Dialog/LuckyDrawDialog.h"
#include "UI/Dialog/NoAdDialog.h"
#include "UI/Dialog/WatchAdFailDialog.h"
#include "support/HandEndTable.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::HandEndTable;

constexpr std::int32_t stake = 2500;
constexpr std::int32_t chipsAtResult = 10000;

// The first hand's winner takes the game: its total is raised to the win score before the result opens.
class ResultFixture {
public:
    ResultFixture(HandEndTable::FirstHand hand, std::int32_t bet, std::int32_t chips)
        : table(hand, bet, chipsAtResult + bet) {
        ready = table.PlayFirstHand(hand);
        table.game->records()->SetTotalscore(hand.winner, Configs::WIN_SCORE);
        HandEndTable::Store(Prefs::user_chip, chips);
        // Every ad waits for the test's answer, so each step can be seen before the next.
        table.ads->holdAnswers = true;
        showsBefore = table.ads->shows;
        table.real->ShowResultDialog(*table.game);
        // Frame by frame from here: a step must not jump ahead to the follow-up's timer.
        table.headless.SetJumpAhead(false);
        table.headless.Step();
        dialog = table.Open<ResultDialog>();
    }
    std::int32_t Count(const std::string& line) const {
        const auto lines = table.analytics.Lines();
        return static_cast<std::int32_t>(std::count(lines.begin(), lines.end(), line));
    }
    std::vector<const TestSupport::SentEvent*> Chips() const {
        std::vector<const TestSupport::SentEvent*> sent;
        for (const auto& event : table.analytics.Events()) {
            if (event.name == "track_soft_currency") {
                sent.push_back(&event);
            }
        }
        return sent;
    }
    // Shows asked of the ads service beyond the video: the loading scene's interstitial.
    bool LoadingAdAsked(bool video) const { return table.ads->shows - showsBefore > (video ? 1 : 0); }
    // Runs until the loading scene asks for its interstitial, once the fade has covered the table.
    bool AwaitLoadingAd(bool video, double within) {
        return table.headless.RunUntil([&] { return LoadingAdAsked(video); }, within);
    }
    double Now() { return table.headless.GetEngine().GetTime().UnscaledTime(); }

    HandEndTable table;
    ResultDialog* dialog = nullptr;
    bool ready = false;
    // The hand's own interstitial came before.
    int showsBefore = 0;
};

struct PayoutCase {
    const char* name;
    bool video;
    Ovra::AdResult answer;
    std::int32_t paid;
    bool noVideoNotice;
    bool failedNotice;
};

class ResultPayoutTest : public testing::TestWithParam<PayoutCase> {};

TEST_P(ResultPayoutTest, AWinnerIsPaidOnceAndGoesOnToANewGameOfTheSameStake) {
    ResultFixture fixture(HandEndTable::DrawWon, stake, chipsAtResult);
    ASSERT_TRUE(fixture.ready);
    ASSERT_NE(fixture.dialog, nullptr);
    auto& table = fixture.table;
    ASSERT_TRUE(fixture.dialog->HumanWon());
    EXPECT_EQ(fixture.dialog->betValue->text(), "x2500");
    EXPECT_EQ(fixture.dialog->rewaredText->text(), "2500");
    EXPECT_EQ(fixture.dialog->rewaredTextWatchAds->text(), "5000");
    EXPECT_EQ(HandEndTable::Stored(table.Keys().time), 0) << "no game left to continue";

    const char* button = GetParam().video ? "WatchAdsButton" : "CollectButton";
    ASSERT_TRUE(table.Press(button));
    const double pressed = fixture.Now();
    table.Press(button);
    if (GetParam().video) {
        ASSERT_EQ(table.ads->pending.size(), 1U) << "one video asked for";
        table.ads->AnswerPending(GetParam().answer);
        table.headless.Step();
    }
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_chip), chipsAtResult + GetParam().paid);
    EXPECT_EQ(fixture.Count("track_reward dialog_win_lose source_chip " + std::to_string(GetParam().paid)),
              1);
    const auto chips = fixture.Chips();
    ASSERT_EQ(chips.size(), GetParam().video ? 4U : 2U);
    for (const auto* event : chips) {
        EXPECT_EQ(event->Text("id"), chips.front()->Text("id")) << "one transaction";
    }
    EXPECT_EQ(table.Open<NoAdDialog>() != nullptr, GetParam().noVideoNotice);
    EXPECT_EQ(table.Open<WatchAdFailDialog>() != nullptr, GetParam().failedNotice);

    // The way on follows at once, through the fade to the loading scene, unless a notice shows; then 3 s
    // later.
    const bool late = GetParam().noVideoNotice || GetParam().failedNotice;
    const double fade = 1.0;
    ASSERT_TRUE(fixture.AwaitLoadingAd(GetParam().video, ResultDialog::FOLLOW_UP_AFTER_NOTICE + fade));
    const double waited = fixture.Now() - pressed;
    if (late) {
        EXPECT_GE(waited, ResultDialog::FOLLOW_UP_AFTER_NOTICE);
        EXPECT_LT(waited, ResultDialog::FOLLOW_UP_AFTER_NOTICE + fade);
    } else {
        EXPECT_LT(waited, fade);
    }
    ASSERT_EQ(table.ads->pending.size(), 1U);
    table.ads->AnswerPending(Ovra::AdResult::Completed);
    EXPECT_EQ(fixture.Count("track_ad scene_loading interstitial ad_start"), 1);
    EXPECT_EQ(fixture.Count("track_ad dialog_win_lose rewarded ad_start"), GetParam().video ? 1 : 0);
    ASSERT_TRUE(table.headless.RunUntil([&] { return table.tables == 2; }, fade)) << "a new table";
    // Its match starts with its components, the frame after the scene is built.
    table.headless.Step();
    table.headless.Step();
    EXPECT_EQ(table.game->Info().betValue, stake);
    EXPECT_EQ(table.game->mode(), GameConfigs::GameMode::Draw);
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_chip), chipsAtResult + GetParam().paid - stake)
        << "the new game takes its stake";
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, ResultPayoutTest,
    testing::Values(PayoutCase{"Collect", false, Ovra::AdResult::Completed, stake, false, false},
                    PayoutCase{"WatchedVideo", true, Ovra::AdResult::Completed, 2 * stake, false, false},
                    PayoutCase{"NoVideo", true, Ovra::AdResult::NotLoaded, stake, true, false},
                    PayoutCase{"VideoClosedEarly", true, Ovra::AdResult::Canceled, stake, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// In All Fives the lucky draw comes between the result and the new game; its continue leads on.
TEST(ResultDialogTest, AllFivesGoesOnThroughTheLuckyDraw) {
    ResultFixture fixture(HandEndTable::AllFivesWon, stake, chipsAtResult);
    ASSERT_TRUE(fixture.ready);
    auto& table = fixture.table;
    ASSERT_TRUE(table.Press("CollectButton"));
    auto* draw = table.Open<LuckyDrawDialog>();
    ASSERT_NE(draw, nullptr);
    EXPECT_FALSE(draw->IsEndRoundDialog());
    EXPECT_EQ(table.Open<ResultDialog>(), fixture.dialog) << "the result waits under the draw";
    EXPECT_FALSE(fixture.LoadingAdAsked(false));

    ASSERT_TRUE(table.Press("dialog_luckydraw_continue"));
    EXPECT_EQ(table.Open<ResultDialog>(), nullptr);
    EXPECT_TRUE(fixture.AwaitLoadingAd(false, 1.0)) << "on to the new game's loading interstitial";
}

// A video answered after the player left for the menu pays nothing more.
TEST(ResultDialogTest, AVideoAnswerAfterLeavingPaysNothing) {
    ResultFixture fixture(HandEndTable::BlockWon, stake, chipsAtResult);
    ASSERT_TRUE(fixture.ready);
    ASSERT_TRUE(fixture.table.Press("WatchAdsButton"));
    ASSERT_TRUE(fixture.table.Press("Close"));
    fixture.table.ads->AnswerPending(Ovra::AdResult::Completed);
    fixture.table.headless.Step();
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_chip), chipsAtResult);
}

// A loss with fewer chips than the stake: no new game, the menu remains and leads straight to the menu.
TEST(ResultDialogTest, ALossWithTooFewChipsOffersOnlyTheMenu) {
    ResultFixture fixture(HandEndTable::BlockLost, stake, stake - 1);
    ASSERT_TRUE(fixture.ready);
    ASSERT_NE(fixture.dialog, nullptr);
    EXPECT_FALSE(fixture.dialog->HumanWon());
    EXPECT_FALSE(fixture.dialog->winButton->ActiveSelf());
    EXPECT_TRUE(fixture.dialog->loseButton->ActiveSelf());
    EXPECT_FALSE(fixture.dialog->newButton->ActiveSelf());
    EXPECT_FALSE(fixture.dialog->chipWin->ActiveSelf());
    EXPECT_EQ(fixture.Count("track_play dialog_win_lose play_lose_match"), 1);
    ASSERT_TRUE(fixture.table.Press("MenuButton"));
    EXPECT_TRUE(fixture.table.ArriveAt(Configs::SCENE_MENU));
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_chip), stake - 1) << "a loss pays nothing";
    EXPECT_TRUE(fixture.table.ads->pending.empty()) << "no advertisement on the way to the menu";
}

// A free game's win has nothing to double.
TEST(ResultDialogTest, AFreeGameHidesTheVideo) {
    ResultFixture fixture(HandEndTable::BlockWon, 0, chipsAtResult);
    ASSERT_TRUE(fixture.ready);
    ASSERT_NE(fixture.dialog, nullptr);
    EXPECT_TRUE(fixture.dialog->winButton->ActiveSelf());
    EXPECT_FALSE(fixture.dialog->watchAdsButton->ActiveSelf());
}

} // namespace
