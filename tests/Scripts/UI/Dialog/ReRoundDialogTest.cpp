// The replay offer on the real table after a hand the human won in All Fives (10 points in play, 31 at
// the end): its price, the two ways to pay, the hand taken back, decline, lapse and late video answers.
#include "UI/Dialog/ReRoundDialog.h"

#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/Text.h"
#include "UI/Dialog/EndRoundDialog.h"
#include "UI/Dialog/GetMoneyVideoDialog.h"
#include "UI/Dialog/MatchDialogParts.h"
#include "UI/Dialog/NoAdDialog.h"
#include "UI/Dialog/WatchAdFailDialog.h"
#include "support/HandEndTable.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::HandEndTable;

// Every test here starts from the same finished hand and puts the replay offer over the
// end-of-hand dialog. Offer() builds both dialogs directly instead of waiting for the count-ups,
// so a test can choose the number of earlier offers and the chip balance. The tests then pay,
// watch, decline or wait, and judge the outcome by the stored scores and chips, the dialogs still
// open and the analytics lines. Tests assert ready first, since the constructor itself cannot stop
// a test.
class ReRoundFixture {
public:
    explicit ReRoundFixture(std::int32_t bet) : table(HandEndTable::AllFivesWon, bet, 10000) {
        ready = table.PlayFirstHand(HandEndTable::AllFivesWon);
    }
    // The end-of-hand dialog with the offer over it, `offersMade` offers already made in this game.
    ReRoundDialog* Offer(std::int32_t offersMade, std::int32_t chips) {
        // Both values are stored before the offer is created, because its price depends on the
        // earlier offers and its chip option on the balance.
        HandEndTable::Store(table.Keys().reroundCount, offersMade);
        HandEndTable::Store(Prefs::user_chip, chips);
        endRound = EndRoundDialog::Create(*table.game);
        Dominoes::UI::MatchDialogParts::ShowOnTable(endRound, table.game);
        // The offer is given the end-of-hand dialog it lies over: paying closes both, while
        // declining closes only the offer. It is shown second so that it lies on top.
        auto* offer = ReRoundDialog::Create(*table.game, endRound);
        Dominoes::UI::MatchDialogParts::ShowOnTable(offer, table.game);
        table.headless.Step();
        return offer;
    }
    // Counts exact matches over everything recorded so far, including the fixture's own first
    // hand.
    std::int32_t Sent(const std::string& line) const {
        const auto lines = table.analytics.Lines();
        return static_cast<std::int32_t>(std::count(lines.begin(), lines.end(), line));
    }
    // The first hand does not send this line, so one occurrence is enough to show that a new hand
    // was dealt.
    bool Replayed() const { return Sent("track_play scene_game play_start_round normal") > 0; }

    HandEndTable table;
    EndRoundDialog* endRound = nullptr;
    bool ready = false;
};

// One row of the price table: stake, earlier offers and balance go in, and the price and whether
// the chip option is visible come out.
struct PriceCase {
    const char* name;
    std::int32_t bet;
    std::int32_t offersMade;
    std::int32_t chips;
    std::int32_t price;
    bool chipOption;
};

class ReRoundPriceTest : public testing::TestWithParam<PriceCase> {};

// The share doubles with each offer: 20, 40 and 80 percent, so a stake of 500 costs 100, 200 and
// 400. The chip option is hidden when the price is 0 or the balance is below it, as with 150 chips
// against 200, yet the price is still computed.
TEST_P(ReRoundPriceTest, ThePriceIsAShareOfTheStakeAndTheOfferCountsWhenShown) {
    ReRoundFixture fixture(GetParam().bet);
    ASSERT_TRUE(fixture.ready);
    ReRoundDialog* offer = fixture.Offer(GetParam().offersMade, GetParam().chips);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->value(), GetParam().price);
    EXPECT_EQ(offer->chipBetValue->text(), std::to_string(GetParam().price));
    EXPECT_EQ(offer->chipLayer->ActiveSelf(), GetParam().chipOption);
    // The count has already gone up by one, before the player has answered the offer.
    EXPECT_EQ(HandEndTable::Stored(fixture.table.Keys().reroundCount), GetParam().offersMade + 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReRoundPriceTest,
                         testing::Values(PriceCase{"FirstOfferOf500", 500, 0, 1000, 100, true},
                                         PriceCase{"SecondOfferOf500", 500, 1, 1000, 200, true},
                                         PriceCase{"ThirdOfferOf500", 500, 2, 1000, 400, true},
                                         PriceCase{"TruncatedFromFifty", 55, 0, 1000, 11, true},
                                         PriceCase{"FreeGameOnlyTheVideo", 0, 0, 1000, 0, false},
                                         PriceCase{"TooFewChips", 500, 1, 150, 200, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Paying takes back the 8 end-of-hand points the human won, keeps the 5 scored in play, and the hand
// counter; the balance is charged once for a double tap, with one id on both soft-currency events.
TEST(ReRoundDialogTest, PayingWithChipsTakesBackOnlyTheEndOfHandPointsOnce) {
    ReRoundFixture fixture(500);
    ASSERT_TRUE(fixture.ready);
    auto& game = *fixture.table.game;
    const auto keys = fixture.table.Keys();
    // The winner's end-of-hand points are read from the losing seat's hand. The human's round
    // score is 13, so taking off these 8 leaves the 5 made in play.
    const std::int32_t endOfHand = game.GetHandScoreOfPlayer(1);
    const std::int32_t inPlay = game.GetRoundScoreOfPlayer(0) - endOfHand;
    ASSERT_EQ(endOfHand, 8);
    ASSERT_EQ(inPlay, 5);
    const std::int32_t botTotal = game.GetTotalScoreOfPlayer(1);
    ASSERT_EQ(HandEndTable::Stored(keys.roundCount), 1);
    ASSERT_NE(fixture.Offer(0, 1000), nullptr);

    ASSERT_TRUE(fixture.table.Press("ChipButton"));
    // The second press may find no button, so its result is ignored. The balance tells: 1000 - 100
    // = 900, where a double charge would leave 800.
    fixture.table.Press("ChipButton");
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_chip), 900);
    // This was the first hand and the total started at 0, so what remains is exactly the points
    // made in play. The stored total and the live one below are both checked, as they could drift
    // apart.
    EXPECT_EQ(HandEndTable::Stored(keys.userTotalScore), inPlay);
    EXPECT_EQ(HandEndTable::Stored(keys.botTotalScore), botTotal);
    EXPECT_EQ(HandEndTable::Stored(keys.roundCount), 0);
    EXPECT_EQ(game.GetTotalScoreOfPlayer(0), inPlay);
    EXPECT_EQ(fixture.table.Open<ReRoundDialog>(), nullptr);
    EXPECT_EQ(fixture.table.Open<EndRoundDialog>(), nullptr);
    EXPECT_EQ(fixture.Sent("track_play scene_game play_start_round normal"), 1) << "one new hand";
    std::vector<std::string> ids;
    for (const auto& sent : fixture.table.analytics.Events()) {
        if (sent.name == "track_soft_currency") {
            EXPECT_EQ(sent.Text("category"), "dialog_re_round");
            EXPECT_EQ(sent.Text("result"), "success");
            ids.push_back(sent.Text("id"));
        }
    }
    ASSERT_EQ(ids.size(), 2U);
    EXPECT_EQ(ids[0], ids[1]);
}

// 100 chips against a price of 160: the countdown is held and nothing is charged; the player may still
// decline.
TEST(ReRoundDialogTest, TooFewChipsHoldTheCountdown) {
    ReRoundFixture fixture(800);
    ASSERT_TRUE(fixture.ready);
    ReRoundDialog* offer = fixture.Offer(0, 100);
    ASSERT_EQ(offer->value(), 160);
    // The handler is called directly because the chip option is hidden when the balance is below
    // the price.
    offer->OnChipClicked();
    EXPECT_TRUE(offer->paused());
    // Five seconds past the full offer time, so a countdown that was still running would have
    // closed the dialog.
    fixture.table.headless.RunFor(ReRoundDialog::OFFER_SECONDS + 5.0);
    EXPECT_EQ(fixture.table.Open<ReRoundDialog>(), offer) << "held, not lapsed";
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_chip), 100);
    std::int32_t failed = 0;
    for (const auto& sent : fixture.table.analytics.Events()) {
        failed += sent.name == "track_soft_currency" && sent.Text("result") == "fail" ? 1 : 0;
    }
    EXPECT_EQ(failed, 2);
    EXPECT_FALSE(fixture.Replayed());
    ASSERT_NE(fixture.table.Open<GetMoneyVideoDialog>(), nullptr) << "the get-chips offer on top";
    // The first tap outside closes only the topmost dialog; a second one is needed to decline the
    // offer itself.
    fixture.table.TapOutside();
    ASSERT_EQ(fixture.table.Open<GetMoneyVideoDialog>(), nullptr);
    EXPECT_EQ(fixture.table.Open<ReRoundDialog>(), offer) << "still held under it";
    fixture.table.TapOutside();
    EXPECT_EQ(fixture.table.Open<ReRoundDialog>(), nullptr);
    EXPECT_NE(fixture.table.Open<EndRoundDialog>(), nullptr) << "declining leaves the hand's dialog";
}

// The ad's answer and what must follow from it: either a replay, or exactly one of the two
// notices.
struct VideoCase {
    const char* name;
    Ovra::AdResult result;
    bool replayed;
    bool noVideoNotice;
    bool failedNotice;
};

class ReRoundVideoTest : public testing::TestWithParam<VideoCase> {};

TEST_P(ReRoundVideoTest, AVideoReplaysOnlyWhenWatchedToTheEnd) {
    // With no stake the chip option is hidden and the video is the only way to pay.
    ReRoundFixture fixture(0);
    ASSERT_TRUE(fixture.ready);
    fixture.table.ads->result = GetParam().result;
    ReRoundDialog* offer = fixture.Offer(0, 1000);
    ASSERT_TRUE(fixture.table.Press("WatchButton"));
    EXPECT_EQ(fixture.Replayed(), GetParam().replayed);
    EXPECT_EQ(fixture.table.Open<ReRoundDialog>() == nullptr, GetParam().replayed);
    EXPECT_EQ(fixture.table.Open<NoAdDialog>() != nullptr, GetParam().noVideoNotice);
    EXPECT_EQ(fixture.table.Open<WatchAdFailDialog>() != nullptr, GetParam().failedNotice);
    // The offer is read only when no replay took place, because a replay closes the dialog and the
    // pointer must not be used after that.
    if (!GetParam().replayed) {
        EXPECT_FALSE(offer->paused()) << "the countdown goes on";
    }
    // The start is reported once for every outcome, even when no video could be shown.
    EXPECT_EQ(fixture.Sent("track_ad dialog_re_round rewarded ad_start"), 1);
    EXPECT_EQ(HandEndTable::Stored(Prefs::user_chip), 1000) << "a video costs no chips";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, ReRoundVideoTest,
                         testing::Values(VideoCase{"Watched", Ovra::AdResult::Completed, true, false, false},
                                         VideoCase{"NoVideo", Ovra::AdResult::NoInternet, false, true, false},
                                         VideoCase{"ClosedEarly", Ovra::AdResult::Canceled, false, false,
                                                   true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The offer lapses after 15 s of running game time, not while the table is frozen; either way it counted.
TEST(ReRoundDialogTest, LapsesOnGameTimeOnly) {
    ReRoundFixture fixture(500);
    ASSERT_TRUE(fixture.ready);
    // One earlier offer plus this one gives the 2 expected at the end, although nobody answered
    // it.
    ReRoundDialog* offer = fixture.Offer(1, 1000);
    auto& time = fixture.table.headless.GetEngine().GetTime();
    time.SetTimeScale(0.0F);
    // Twice the offer time passes with the game frozen and must use up none of the countdown.
    fixture.table.headless.RunFor(ReRoundDialog::OFFER_SECONDS * 2.0);
    EXPECT_EQ(fixture.table.Open<ReRoundDialog>(), offer);
    time.SetTimeScale(1.0F);
    // Half of the 15 seconds should leave the bar about half full; the tolerance allows for frame
    // steps. The second half below runs 0.5 s longer so that the end is surely passed.
    fixture.table.headless.RunFor(ReRoundDialog::OFFER_SECONDS * 0.5);
    EXPECT_NEAR(offer->timeBar->fillAmount(), 0.5F, 0.05F);
    fixture.table.headless.RunFor(ReRoundDialog::OFFER_SECONDS * 0.5 + 0.5);
    EXPECT_EQ(fixture.table.Open<ReRoundDialog>(), nullptr);
    EXPECT_NE(fixture.table.Open<EndRoundDialog>(), nullptr);
    EXPECT_EQ(HandEndTable::Stored(fixture.table.Keys().reroundCount), 2);
    EXPECT_FALSE(fixture.Replayed());
}

// A video answered after the player declined grants nothing.
TEST(ReRoundDialogTest, AVideoAnswerAfterTheOfferClosedIsIgnored) {
    ReRoundFixture fixture(500);
    ASSERT_TRUE(fixture.ready);
    const auto keys = fixture.table.Keys();
    const std::int32_t total = HandEndTable::Stored(keys.userTotalScore);
    // Must be set before the press, so that the video is still unanswered when the tap outside
    // closes the offer.
    fixture.table.ads->holdAnswers = true;
    fixture.Offer(0, 1000);
    ASSERT_TRUE(fixture.table.Press("WatchButton"));
    fixture.table.TapOutside();
    ASSERT_EQ(fixture.table.Open<ReRoundDialog>(), nullptr);
    fixture.table.ads->AnswerPending(Ovra::AdResult::Completed);
    fixture.table.headless.Step();
    EXPECT_FALSE(fixture.Replayed());
    // The hand's points stay credited: a completed video would have taken the end-of-hand points
    // back had the offer still been open.
    EXPECT_EQ(HandEndTable::Stored(keys.userTotalScore), total);
}

} // namespace
