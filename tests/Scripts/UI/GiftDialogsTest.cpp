// The chip gifts on a headless menu and table canvas: the get-chips video, the welcome gift and its
// doubling, and the thank-you gift with its delayed buttons, frozen table and one reward.
#include "Engine2D/Log.h"
#include "Engine2D/Time.h"
#include "UI/Dialog/GetMoneyVideoDialog.h"
#include "UI/Dialog/NoAdDialog.h"
#include "UI/Dialog/ThankYouDialog.h"
#include "UI/Dialog/WatchAdFailDialog.h"
#include "UI/Dialog/WelcomGiftDialogV2.h"
#include "UI/Effect.h"
#include "support/EconomyTestScene.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

using Ovra::AdResult;
using TestSupport::EconomyTestScene;

// Drives the three gift dialogs with a fake ads service whose answer each test chooses, then
// compares the stored chips, the menu's counter, the notice shown and the analytics lines sent.
// One table holds the video answers for all gifts, and each parameterized suite takes its own
// gift's rows. The expected analytics are built by shared helpers in the order they must be sent,
// with transaction ids masked. Most scenes start with 120 chips, so a total such as 170 reads as
// one gift of fifty.
constexpr std::int32_t START = 120;

enum class Gift {
    GetMoney,
    Welcome,
    ThankYou
};

// A video answer for one gift's video button and what the player is left with: the chips gained and the
// notice shown, if any.
struct GiftVideoCase {
    const char* name;
    Gift gift;
    AdResult answer;
    // The last word of the second track_ad line, the one sent when the video is answered.
    const char* adEvent;
    // Counted from the press on the video button. The welcome gift's fifty, paid on opening, are
    // therefore not included, whereas the thank-you gift's 50 after a failed video are.
    std::int32_t gained;
    const char* notice; // "no_ad", "watch_ad_fail" or ""
};

// Each gift meets a watched video, a missing one and one cut short, each failure with another answer.
const std::vector<GiftVideoCase> VIDEO_CASES{
    {"Watched", Gift::GetMoney, AdResult::Completed, "ad_done", 50, ""},
    {"NoVideo", Gift::GetMoney, AdResult::NotLoaded, "ad_not_loaded", 0, "no_ad"},
    {"Closed", Gift::GetMoney, AdResult::Canceled, "ad_cancel", 0, "watch_ad_fail"},
    {"Watched", Gift::Welcome, AdResult::Completed, "ad_done", 50, ""},
    {"NoVideo", Gift::Welcome, AdResult::NoInternet, "ad_no_internet", 0, "no_ad"},
    {"Closed", Gift::Welcome, AdResult::Failed, "ad_error", 0, "watch_ad_fail"},
    {"Watched", Gift::ThankYou, AdResult::Completed, "ad_done", 200, ""},
    {"NoVideo", Gift::ThankYou, AdResult::NotInitialized, "ad_not_initialized", 50, "no_ad"},
    {"Closed", Gift::ThankYou, AdResult::Capped, "ad_capped", 50, "watch_ad_fail"},
};

// Row names repeat from gift to gift and are unique only within one, so each suite must be given a
// single gift's rows for its test names to stay distinct.
std::vector<GiftVideoCase> VideoCasesOf(Gift gift) {
    std::vector<GiftVideoCase> cases;
    std::copy_if(VIDEO_CASES.begin(), VIDEO_CASES.end(), std::back_inserter(cases),
                 [gift](const GiftVideoCase& c) { return c.gift == gift; });
    return cases;
}

// The pair of chip reports a gift sends: the one-chip sink, then the source of `amount` chips.
std::vector<std::string> ChipReports(const std::string& dialog, const std::string& result,
                                     const std::string& sink, std::int32_t amount,
                                     const std::string& reason) {
    // With 50 chips from a successful get-money video, the second line reads: track_soft_currency
    // dialog_get_money success not_set source_chip chip 50 <id> get_hard_currency_by_ads. The <id>
    // stands where the real transaction id was masked.
    const std::string head = "track_soft_currency " + dialog + " " + result + " ";
    return {head + sink + " not_set chip 1 <id> " + reason,
            head + "not_set source_chip chip " + std::to_string(amount) + " <id> " + reason};
}

// The ad's start and its answer, then the chip reports.
std::vector<std::string> VideoReports(const std::string& dialog, const GiftVideoCase& c, std::int32_t amount,
                                      const std::string& reason) {
    std::vector<std::string> sent{"track_ad " + dialog + " rewarded ad_start",
                                  "track_ad " + dialog + " rewarded " + c.adEvent};
    // Success is read from the chips gained, which holds only where a failed video pays nothing. A
    // thank-you row gains 50 even then, so it would be labelled a success here.
    const auto chips =
        ChipReports(dialog, c.gained > 0 ? "success" : "fail", "sink_video_reward", amount, reason);
    sent.insert(sent.end(), chips.begin(), chips.end());
    return sent;
}

std::string NoticeShown(EconomyTestScene& scene) {
    // Returns the same strings as the case's notice field, with the empty one for no notice, so
    // the two compare directly. If both notices were up, the missing-video one would be reported.
    if (scene.IsShowing<NoAdDialog>()) {
        return "no_ad";
    }
    return scene.IsShowing<WatchAdFailDialog>() ? "watch_ad_fail" : "";
}

std::size_t ChipsInFlight(EconomyTestScene& scene) {
    std::size_t chips = 0;
    for (auto* object : scene.dialogs.ui.Graph().FindObjectsOfType<Engine2D::Image>()) {
        // Searches images in the whole scene rather than under one canvas, so chips count wherever
        // the dialog put them.
        chips += object->GetGameObject()->Name() == Effect::CHIP_NAME ? 1 : 0;
    }
    return chips;
}

std::string CaseName(const testing::TestParamInfo<GiftVideoCase>& info) {
    return info.param.name;
}

class GetMoneyTest : public testing::TestWithParam<GiftVideoCase> {
protected:
    GetMoneyVideoDialog& OpenOffer() {
        return scene.Open(GetMoneyVideoDialog::Create(nullptr, nullptr, scene.menu));
    }

    EconomyTestScene scene{START};
};

TEST_P(GetMoneyTest, AVideoPaysFiftyOnlyWhenWatched) {
    const GiftVideoCase& c = GetParam();
    // Set before the press, because the service answers within it unless answers are held.
    scene.ads->result = c.answer;
    GetMoneyVideoDialog& offer = OpenOffer();
    scene.PressNamed(offer, "dialog_watch_video");
    EXPECT_EQ(EconomyTestScene::Chips(), START + c.gained);
    EXPECT_EQ(NoticeShown(scene), c.notice);
    auto expected = VideoReports("dialog_get_money", c, 50, "get_hard_currency_by_ads");
    // Only a paid video keeps the dialog open: it is still there at 1.4 s while the chips fly and
    // gone by 1.6 s. With any other answer it must already have closed when the checks below run.
    if (c.gained > 0) {
        expected.emplace_back("track_reward dialog_get_money source_chip 50");
        EXPECT_EQ(scene.menu->chip, START + c.gained);
        EXPECT_EQ(ChipsInFlight(scene), static_cast<std::size_t>(Effect::CHIP_COUNT));
        scene.RunFor(1.4);
        EXPECT_TRUE(scene.IsShowing<GetMoneyVideoDialog>()) << "the chips fly first";
        scene.RunFor(0.2);
    }
    EXPECT_EQ(scene.SentWithoutIds("dialog_get_money"), expected);
    EXPECT_FALSE(scene.IsShowing<GetMoneyVideoDialog>());
}

INSTANTIATE_TEST_SUITE_P(Answers, GetMoneyTest, testing::ValuesIn(VideoCasesOf(Gift::GetMoney)), CaseName);

TEST(GetMoneyOfferTest, OpeningItCountsANotEnoughChipsConversion) {
    EconomyTestScene scene;
    scene.Open(GetMoneyVideoDialog::Create(nullptr, nullptr, nullptr));
    // Only the latest event matters here; others may have been sent while the scene was set up.
    EXPECT_EQ(scene.analytics.Lines().back(), "conversion_showed_dialog_not_enough_coin");
}

TEST(GetMoneyOfferTest, ADoubleTapAsksForOneVideoAndAnAnswerAfterTheDialogClosedStillPaysOnce) {
    EconomyTestScene scene(START);
    // Held answers keep the first video unanswered, so the second press happens while a request is
    // outstanding and must not start another.
    scene.ads->holdAnswers = true;
    auto& offer = scene.Open(GetMoneyVideoDialog::Create(nullptr, nullptr, scene.menu));
    scene.PressNamed(offer, "dialog_watch_video");
    scene.PressNamed(offer, "dialog_watch_video");
    EXPECT_EQ(scene.ads->shows, 1);
    offer.OnTouchOutside();
    // Leaves room for the closing pop, so the dialog is really gone before the answer arrives.
    scene.RunFor(0.2);
    ASSERT_FALSE(scene.IsShowing<GetMoneyVideoDialog>());
    Engine2D::ScopedLogCapture log;
    scene.ads->AnswerPending(AdResult::Completed);
    // The grant must not depend on the dialog: both the stored total and the menu's counter move
    // from 120 to 170, though there is nothing left to animate.
    EXPECT_EQ(EconomyTestScene::Chips(), START + 50);
    EXPECT_EQ(scene.menu->chip, START + 50);
    EXPECT_TRUE(log.Sink().Contains("closed before its video ended"));
}

TEST(GetMoneyOfferTest, AGrantAtTheTopOfTheRangeStaysThereInsteadOfWrapping) {
    constexpr std::int32_t top = std::numeric_limits<std::int32_t>::max();
    // Fifty more would pass the top by 40 and wrap to a negative total; the grant has to stop at
    // the top instead.
    EconomyTestScene scene(top - 10);
    scene.PressNamed(scene.Open(GetMoneyVideoDialog::Create(nullptr, nullptr, scene.menu)),
                     "dialog_watch_video");
    EXPECT_EQ(EconomyTestScene::Chips(), top);
}

class WelcomeGiftTest : public testing::Test {
protected:
    WelcomGiftDialogV2& OpenGift() { return scene.Open(WelcomGiftDialogV2::Create(scene.menu)); }
    // The reports for the gift itself, without any video: one chip of sink and fifty of source
    // under the reason FTUE.
    std::vector<std::string> GiftReports() const {
        return ChipReports("dialog_welcom", "success", "sink_welcom_gift", 50, "FTUE");
    }

    EconomyTestScene scene{START};
};

TEST_F(WelcomeGiftTest, TheFiftyChipsAndTheFlagAreStoredAsItOpensBeforeAnyPress) {
    WelcomGiftDialogV2& gift = OpenGift();
    EXPECT_EQ(EconomyTestScene::Chips(), START + 50);
    EXPECT_EQ(EconomyTestScene::Stored(Prefs::welcom_gift), 1);
    EXPECT_EQ(gift.chip, START + 50);
    EXPECT_EQ(gift.chipText->text(), "Your welcome gift: 50");
    // The button offers the doubled total, 50 + 50, and not the extra fifty alone.
    EXPECT_EQ(gift.WatchAdsText->text(), "100");
    EXPECT_EQ(scene.menu->chip, START) << "the menu's counter moves when the gift is taken";
}

TEST_F(WelcomeGiftTest, OkAndTheBackdropEachLeaveExactlyFiftyMoreAndReportIt) {
    // Both ways out run in one scene, the backdrop first. The chips and recorded events are reset
    // each time so that the same totals and lines can be expected; the welcom_gift flag is not, so
    // the second opening must pay with the flag already set.
    for (const bool ok : {false, true}) {
        Engine2D::KeyValueStore::Current().SetInt(Prefs::user_chip, START);
        scene.analytics.manager->events.clear();
        WelcomGiftDialogV2& gift = OpenGift();
        if (ok) {
            scene.PressNamed(gift, "dialog_welcom_ok");
            // The second press falls in the wait for the chips and must neither pay nor report
            // again, which the exact list below would reveal.
            scene.PressNamed(gift, "dialog_welcom_ok");
            EXPECT_TRUE(scene.IsShowing<WelcomGiftDialogV2>()) << "OK waits for the chips to land";
            scene.RunFor(1.6);
        } else {
            scene.dialogs.Tap(scene.dialogs.OUTSIDE);
        }
        EXPECT_FALSE(scene.IsShowing<WelcomGiftDialogV2>());
        EXPECT_EQ(EconomyTestScene::Chips(), START + 50) << (ok ? "OK" : "backdrop");
        EXPECT_EQ(scene.menu->chip, START + 50);
        auto expected = GiftReports();
        expected.emplace_back("track_reward dialog_welcom source_chip 50");
        EXPECT_EQ(scene.SentWithoutIds("dialog_welcom"), expected) << (ok ? "OK" : "backdrop");
        scene.RunFor(0.2);
    }
}

class WelcomeVideoTest : public WelcomeGiftTest, public testing::WithParamInterface<GiftVideoCase> {};

// From 120 chips, opening the gift gives 170. A watched video adds another 50 for 220; any other
// answer leaves 170 and moves the menu's counter to it.
TEST_P(WelcomeVideoTest, AWatchedVideoDoublesTheGiftAndAnyOtherAnswerKeepsTheFirstFifty) {
    const GiftVideoCase& c = GetParam();
    scene.ads->result = c.answer;
    WelcomGiftDialogV2& gift = OpenGift();
    scene.PressNamed(gift, "dialog_welcom_double");
    EXPECT_EQ(EconomyTestScene::Chips(), START + 50 + c.gained);
    EXPECT_EQ(scene.menu->chip, START + 50 + c.gained);
    EXPECT_EQ(NoticeShown(scene), c.notice);
    EXPECT_FALSE(scene.IsShowing<WelcomGiftDialogV2>()) << "the dialog goes before the video";
    auto expected = VideoReports("dialog_welcom", c, 50, "x2_FTUE_by_ads");
    // When the video pays, the reports of the first fifty follow those of the video, and one
    // reward line carries the sum of 100. After a failed video neither is expected at this point.
    if (c.gained > 0) {
        const auto gift = GiftReports();
        expected.insert(expected.end(), gift.begin(), gift.end());
        expected.emplace_back("track_reward dialog_welcom source_chip 100");
        EXPECT_EQ(ChipsInFlight(scene), static_cast<std::size_t>(Effect::CHIP_COUNT));
    }
    EXPECT_EQ(scene.SentWithoutIds("dialog_welcom"), expected);
}

INSTANTIATE_TEST_SUITE_P(Answers, WelcomeVideoTest, testing::ValuesIn(VideoCasesOf(Gift::Welcome)), CaseName);

class ThankYouTest : public testing::Test {
protected:
    ThankYouDialog& OpenThanks() {
        auto& thanks = scene.Open(ThankYouDialog::Create(nullptr));
        // Counts how often the dialog hands control back, which must be once however it closes.
        thanks.SetCallback([this] { ++callbacks; });
        return thanks;
    }
    float TimeScale() { return scene.dialogs.Headless().GetEngine().GetTime().TimeScale(); }

    EconomyTestScene scene{START};
    int callbacks = 0;
};

TEST_F(ThankYouTest, NeitherButtonTakesAPressInTheFirstSecondThenTheTableFreezes) {
    ThankYouDialog& thanks = OpenThanks();
    // A tap at the button's place on the screen goes through the pointer as a player's would, so
    // it tests whether the button can be reached at all. The centre is taken at the start, before
    // the buttons are offered.
    const auto claimAt =
        Engine2D::RectTransform::Of(*thanks.claimButton->GetGameObject()).ScreenRect().Center();
    scene.RunFor(0.5);
    scene.dialogs.Tap(claimAt);
    EXPECT_EQ(EconomyTestScene::Chips(), START);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0F);
    // Now 1.1 s after opening, past the one-second delay: the claim layer is on and the game time
    // stands still.
    scene.RunFor(0.6);
    EXPECT_TRUE(thanks.claimLayer->ActiveSelf());
    EXPECT_FLOAT_EQ(TimeScale(), 0.0F);
}

TEST_F(ThankYouTest, AClaimPaysFiftyFreesTheTableAndClosesASecondLaterThroughTheCallback) {
    ThankYouDialog& thanks = OpenThanks();
    scene.RunFor(1.1);
    scene.Press(*thanks.claimButton);
    EXPECT_EQ(EconomyTestScene::Chips(), START + 50);
    // The freeze ends with the claim itself, not with the closing a second later.
    EXPECT_FLOAT_EQ(TimeScale(), 1.0F);
    EXPECT_FALSE(thanks.claimButton->interactable());
    EXPECT_FALSE(thanks.claimAdsButton->interactable());
    // The callback has not run 0.9 s after the claim and has run at 1.1 s, which brackets the
    // one-second delay.
    scene.RunFor(0.9);
    EXPECT_EQ(callbacks, 0);
    scene.RunFor(0.2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(scene.IsShowing<ThankYouDialog>());
    EXPECT_EQ(scene.SentWithoutIds("dialog_thank_you"),
              ChipReports("dialog_thank_you", "success", "sink_complete_level", 50,
                          "get_hard_currency_countdown_ends"));
}

class ThankYouVideoTest : public ThankYouTest, public testing::WithParamInterface<GiftVideoCase> {};

// The gain is the whole reward: 200 takes the place of the fifty instead of being added to it, so
// 120 becomes 320 or 170.
TEST_P(ThankYouVideoTest, AWatchedVideoPaysTwoHundredAnyOtherAnswerFiftyAndOneRewardInAll) {
    const GiftVideoCase& c = GetParam();
    scene.ads->result = c.answer;
    ThankYouDialog& thanks = OpenThanks();
    scene.RunFor(1.1);
    scene.Press(*thanks.claimAdsButton);
    EXPECT_EQ(NoticeShown(scene), c.notice);
    // A notice's backdrop takes the first of these; neither pays or asks again.
    scene.Press(*thanks.claimButton);
    scene.Press(*thanks.claimButton);
    scene.Press(*thanks.claimAdsButton);
    EXPECT_EQ(EconomyTestScene::Chips(), START + c.gained);
    // The later press on the video button must not ask for a second video, even when the first one
    // failed.
    EXPECT_EQ(scene.ads->shows, 1);
    const auto sent = scene.SentWithoutIds("dialog_thank_you");
    // Stops the test before the first two entries are read if fewer were sent. Only those two are
    // compared, as the chip reports after them differ by answer.
    ASSERT_GE(sent.size(), 2U);
    EXPECT_EQ(sent[0], "track_ad dialog_thank_you rewarded ad_start");
    EXPECT_EQ(sent[1], std::string("track_ad dialog_thank_you rewarded ") + c.adEvent);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0F);
    scene.RunFor(1.1);
    EXPECT_EQ(callbacks, 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, ThankYouVideoTest, testing::ValuesIn(VideoCasesOf(Gift::ThankYou)),
                         CaseName);

TEST_F(ThankYouTest, ClosedByItsBackdropWhileFrozenItLetsTheTableRunAgain) {
    OpenThanks();
    // Waits past the first second so that the table is frozen before the tap; otherwise the
    // restored time scale would prove nothing.
    scene.RunFor(1.1);
    scene.dialogs.Tap(scene.dialogs.OUTSIDE);
    EXPECT_FLOAT_EQ(TimeScale(), 1.0F);
    // Closing this way still hands control back through the callback, but without any chips.
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(EconomyTestScene::Chips(), START);
}

} // namespace
