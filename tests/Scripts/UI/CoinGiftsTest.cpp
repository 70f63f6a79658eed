// The coin gifts no menu button opens: the daily calendar on an injected clock (a full day between claims,
// the next day only on a later opening) and the one-time welcome and sponsor gifts.
#include "UI/Dialog/DailyGiftsDialog.h"
#include "UI/Dialog/SponserGiftDialog.h"
#include "UI/Dialog/WelcomeGiftDialog.h"
#include "UI/Items/DailyGiftItem.h"
#include "support/EconomyTestScene.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::EconomyTestScene;

// A day in 2025 in seconds since year 1, a multiple of 4096 so the stored float keeps it exactly.
constexpr std::int64_t MORNING = std::int64_t{4096} * 15600000;
// Seconds, the unit of the calendar's clock.
constexpr std::int64_t DAY = 86400;
constexpr std::int64_t MINUTE = 60;

// Runs the calendar on a clock the test moves by hand: changing now is all it takes to let time
// pass.
class DailyGiftsTest : public testing::Test {
protected:
    DailyGiftsTest() {
        // The clock reads now at each call through the captured fixture, so a later change to it
        // is seen without setting the clock again.
        DailyGiftItem::SetClock([this] { return now; });
    }
    // The clock is static and outlives the fixture; left in place, its captured pointer would
    // dangle in the next test.
    ~DailyGiftsTest() override { DailyGiftItem::SetClock({}); }

    DailyGiftsDialog& OpenCalendar() { return scene.Open(DailyGiftsDialog::Create()); }
    void Close(DailyGiftsDialog& calendar) {
        calendar.Hide();
        // The calendar decides what can be claimed as it opens, so a test closes it fully before
        // opening it for another day.
        scene.RunFor(0.2);
    }
    static bool ClaimShown(const DailyGiftsDialog& calendar) {
        return calendar.buttonClaim->GetGameObject()->ActiveSelf();
    }
    static bool ComebackShown(const DailyGiftsDialog& calendar) {
        return calendar.textComeback->GetGameObject()->ActiveSelf();
    }
    // Gifts pay into the coin balance, which is stored apart from the chips.
    static std::int32_t Coins() { return EconomyTestScene::Stored(Prefs::user_coin); }

    EconomyTestScene scene;
    std::int64_t now = MORNING;
};

TEST_F(DailyGiftsTest, TheFirstDayIsClaimableOnceAndTheNextOnlyOnALaterOpening) {
    DailyGiftsDialog& calendar = OpenCalendar();
    ASSERT_EQ(calendar.items.size(), 6U);
    EXPECT_EQ(calendar.items[0]->textDay->text(), "Day 1");
    EXPECT_EQ(calendar.items[0]->textRewards->text(), "2000");
    EXPECT_TRUE(ClaimShown(calendar));
    EXPECT_FALSE(ComebackShown(calendar));

    scene.Press(*calendar.buttonClaim);
    // The day can be claimed by the button or by its own item, so the second press tries the other
    // way in and must pay nothing more.
    scene.Press(*calendar.items[0]);
    EXPECT_EQ(Coins(), 2000) << "one claim, however many taps";
    // The store holds the next day to claim, so taking day 1 leaves 2.
    EXPECT_EQ(EconomyTestScene::Stored(Prefs::current_daily_reward), 2);
    EXPECT_TRUE(calendar.items[0]->check->ActiveSelf());
    EXPECT_FALSE(calendar.items[0]->button->interactable());
    EXPECT_FALSE(ClaimShown(calendar));
    EXPECT_TRUE(ComebackShown(calendar));

    // A full day has passed, but the calendar is still open from before, so day 2 must stay
    // closed.
    now += DAY;
    scene.Press(*calendar.items[1]);
    EXPECT_EQ(Coins(), 2000) << "the calendar weighs the day only as it opens";
}

// Seconds since the last claim, and whether the next day can be claimed by then.
struct WaitCase {
    std::int64_t after;
    bool claimable;
};

class DailyGiftWaitTest : public DailyGiftsTest, public testing::WithParamInterface<WaitCase> {};

TEST_P(DailyGiftWaitTest, TheNextDayWaitsAFullDayAfterTheLastClaim) {
    // Claims day 1 at MORNING, which starts the wait that each case then measures.
    scene.PressNamed(OpenCalendar(), "dialog_daily_gift_claim");
    Close(*scene.Showing<DailyGiftsDialog>().front());
    now += GetParam().after;
    DailyGiftsDialog& calendar = OpenCalendar();
    EXPECT_EQ(ClaimShown(calendar), GetParam().claimable);
    EXPECT_EQ(ComebackShown(calendar), !GetParam().claimable);
    scene.Press(*calendar.items[1]);
    // The item is pressed in every case: an open day 2 adds 2500 to make 4500, a waiting one
    // leaves the 2000 of day 1.
    EXPECT_EQ(Coins(), GetParam().claimable ? 2000 + 2500 : 2000);
}

// The first wait is 82800 + 3540 = 86340 seconds, one minute short of the 86400 in a day; the
// second is exactly a day and already counts. After three days it is still day 2 that opens, so
// missed days are neither lost nor added up.
INSTANTIATE_TEST_SUITE_P(Waits, DailyGiftWaitTest,
                         testing::Values(WaitCase{23 * 60 * MINUTE + 59 * MINUTE, false}, WaitCase{DAY, true},
                                         WaitCase{3 * DAY, true}));

TEST_F(DailyGiftsTest, OnceEveryDayIsTakenNeitherTheClaimNorTheComeBackShows) {
    // The store holds the next day to claim, so one past the last day means that every day is
    // taken.
    Engine2D::KeyValueStore::Current().SetInt(Prefs::current_daily_reward, DailyGiftsDialog::LAST_DAY + 1);
    DailyGiftsDialog& calendar = OpenCalendar();
    EXPECT_FALSE(ClaimShown(calendar));
    EXPECT_FALSE(ComebackShown(calendar));
    for (const auto* item : calendar.items) {
        EXPECT_TRUE(item->check->ActiveSelf());
    }
}

TEST(DailyGiftClockTest, TheLocalClockCountsFromYearOne) {
    // 2020-01-01 is 63,713,433,600 s after 0001-01-01; local time sits within a day of it either way.
    EXPECT_GT(DailyGiftItem::LocalClock(), std::int64_t{63713433600});
}

// One gift: the test's name suffix, how to create its dialog, the key that says it can still be
// taken, and the coins it pays.
struct OneTimeCase {
    const char* name;
    OneTimeCoinGiftDialog* (*create)();
    std::string_view key;
    std::int32_t coins;
};

class OneTimeGiftTest : public testing::TestWithParam<OneTimeCase> {
protected:
    EconomyTestScene scene;
};

TEST_P(OneTimeGiftTest, PaysItsCoinsOnceAndIsGreyedFromThenOn) {
    const OneTimeCase& c = GetParam();
    OneTimeCoinGiftDialog& gift = scene.Open(c.create());
    EXPECT_EQ(gift.textReward->text(), std::to_string(c.coins));
    EXPECT_TRUE(gift.buttonClaim->interactable());
    scene.Press(*gift.buttonClaim);
    // The second tap comes before the dialog has had time to close, and must not pay again.
    scene.Press(*gift.buttonClaim);
    EXPECT_EQ(EconomyTestScene::Stored(Prefs::user_coin), c.coins);
    // The flag drops to 0 once the gift is taken, and the dialog opened below reads its greyed
    // button from that.
    EXPECT_EQ(EconomyTestScene::Stored(c.key), 0);
    scene.RunFor(0.2);
    EXPECT_FALSE(scene.IsShowing<OneTimeCoinGiftDialog>());

    OneTimeCoinGiftDialog& again = scene.Open(c.create());
    EXPECT_FALSE(again.buttonClaim->interactable());
    // Calls the handler directly, past the greyed button, so the handler itself has to refuse a
    // gift already taken.
    again.OnClaimClicked();
    EXPECT_EQ(EconomyTestScene::Stored(Prefs::user_coin), c.coins);
    EXPECT_EQ(EconomyTestScene::Chips(), 0) << "coins are not chips";
}

// The lambdas spell out the base dialog as return type because a lambda converts only to a
// function pointer with exactly that return type. The last argument names each run after its gift
// instead of a number.
INSTANTIATE_TEST_SUITE_P(
    Gifts, OneTimeGiftTest,
    testing::Values(OneTimeCase{"Welcome",
                                []() -> OneTimeCoinGiftDialog* { return WelcomeGiftDialog::Create(); },
                                Prefs::can_get_welcome_gift, 5000},
                    OneTimeCase{"Sponsor",
                                []() -> OneTimeCoinGiftDialog* { return SponserGiftDialog::Create(); },
                                Prefs::can_get_sponser_gift, 2000}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
