// The shop against the desktop store on the virtual clock: what each pack grants, the counters it moves,
// the free video, buying before the store is ready, failures, and purchases that outlive the shop.
#include "Engine2D/Log.h"
#include "Engine2D/Ui/Text.h"
#include "UI/Effect.h"
#include "support/ChipPacks.h"
#include "support/ShopScene.h"

#include <gtest/gtest.h>

namespace {

using Native::PurchaseOutcome;
using TestSupport::PACK_1;
using TestSupport::PACK_3;
using TestSupport::RecordingMenu;
using TestSupport::ShopScene;

// Counts the chip images in the scene by object name. A grant seen by an open shop is expected to
// add Effect::CHIP_COUNT of them.
std::size_t ChipShowers(ShopScene& scene) {
    std::size_t chips = 0;
    for (const auto* image : scene.purchases.scene.ui.Graph().FindObjectsOfType<Engine2D::Image>()) {
        chips += image->GetGameObject()->Name() == Effect::CHIP_NAME ? 1 : 0;
    }
    return chips;
}

TEST(ShopDialogTest, Pack3GrantsItsBonusThoughTheSlotShowsTheBaseAmount) {
    ShopScene scene;
    RecordingMenu menu;
    ShopDialogV2& shop = scene.OpenReady(&menu);
    // Slots count from 0, with the free video in slot 0, so pack 3 is at index 2.
    ShopItemV2& slot = *shop.coinPacks[2];
    EXPECT_EQ(slot.productID, PACK_3);
    EXPECT_EQ(slot.amountItem->text(), "1000");
    EXPECT_EQ(slot.priceItem->text(), "$9.99");
    EXPECT_EQ(slot.imageItem->sprite(), "Images/NewImage/Shop/4");
    scene.TapBuy(2);
    scene.AwaitStore();
    // The slot reads 1000 and the grant is 1150, so the bonus is 150 chips. The shop's counter and
    // the menu must follow the granted sum, not the label.
    EXPECT_EQ(scene.Chips(), 1150);
    EXPECT_EQ(scene.ShopCounter(), "1150");
    // The menu is told the new total, and only once for the purchase.
    EXPECT_EQ(menu.shown, std::vector<std::int32_t>{1150});
    EXPECT_EQ(ChipShowers(scene), static_cast<std::size_t>(Effect::CHIP_COUNT));
    const auto events = scene.purchases.PurchaseEvents();
    ASSERT_GE(events.size(), 3U);
    // Opening the shop logs the visit first. The purchase then logs a pair: money spent, with a
    // quantity of 1, and chips gained, with the granted 1150.
    EXPECT_EQ(events[0], "conversion_visited_iap_shop_dialog");
    EXPECT_TRUE(
        events[1].starts_with("track_iap dialog_shop iap_buy_done sink_money not_set Box of chips 1 "));
    EXPECT_TRUE(
        events[2].starts_with("track_iap dialog_shop iap_buy_done not_set source_chip Box of chips 1150 "));
    EXPECT_TRUE(events[2].ends_with(" buy_hard_currency_pack_3"));
}

// The combo shows 100 but grants 105. The same product can also be bought through the free slot or
// arrive with no shop open, and the sum may not depend on the way taken.
TEST(ShopDialogTest, TheComboProductGrants105WhicheverWayItIsBought) {
    const std::pair<const char*, void (*)(ShopScene&)> paths[] = {
        {"the combo's button", [](ShopScene& scene) { scene.TapCombo(); }},
        {"the free slot's buy", [](ShopScene& scene) { scene.shop->coinPacks[0]->OnBuyClicked(); }},
        {"a delivery with the shop closed",
         [](ShopScene& scene) {
             // The shop is hidden first and the manager is asked directly, so no slot or button
             // takes part in the grant.
             scene.shop->Hide();
             scene.purchases.manager->BuyProductID(PACK_1);
         }},
    };
    for (const auto& [path, buy] : paths) {
        // Each path gets its own scene, so the balance starts at 0 and 105 is the result of that
        // purchase alone.
        ShopScene scene;
        scene.OpenReady();
        EXPECT_EQ(scene.shop->comboItem->priceItem->text(), "$0.99");
        EXPECT_EQ(scene.shop->comboItem->amountText->text(), "100");
        buy(scene);
        scene.AwaitStore();
        EXPECT_EQ(scene.Chips(), 105) << path;
        // A purchase still open here could be delivered again later and pay a second time.
        EXPECT_TRUE(scene.store->OpenPurchases().empty()) << path << ": acknowledged once granted";
    }
}

TEST(ShopDialogTest, AShopOpenedWithoutAMenuCountsOnItsOwnCounterOnly) {
    ShopScene scene;
    // This menu is never handed to the shop. It stays empty only if the shop does not look for a
    // menu by itself.
    RecordingMenu menu;
    scene.OpenReady(nullptr);
    scene.TapBuy(1);
    scene.AwaitStore();
    EXPECT_EQ(scene.Chips(), 550);
    EXPECT_EQ(scene.ShopCounter(), "550");
    EXPECT_TRUE(menu.shown.empty());
}

TEST(ShopDialogTest, TheFreeVideoPays50EveryTimeWithoutADailyLimit) {
    ShopScene scene;
    RecordingMenu menu;
    ShopDialogV2& shop = scene.OpenReady(&menu);
    EXPECT_TRUE(shop.coinPacks[0]->IsWatchAds());
    // The free slot hides its buy button, yet its buy handler still works, as the combo test shows
    // by calling it directly.
    EXPECT_FALSE(shop.coinPacks[0]->buyButton->GetGameObject()->ActiveSelf());
    for (int video = 1; video <= 4; ++video) {
        scene.TapWatch();
    }
    EXPECT_EQ(scene.Chips(), 200);
    EXPECT_EQ(scene.ShopCounter(), "200");
    // Four videos at 50 chips each give 200, and the menu gets the running total after each one.
    EXPECT_EQ(menu.shown, (std::vector<std::int32_t>{50, 100, 150, 200}));
    std::size_t pairs = 0;
    std::size_t adsAsked = 0;
    for (const auto& line : scene.purchases.analytics.Lines()) {
        // The line's start and end are compared separately because the middle is not fixed by this
        // test.
        pairs += line.starts_with("track_soft_currency dialog_shop success not_set source_chip chip 50 ") &&
                 line.ends_with(" get_hard_currency_by_ads");
        adsAsked += line == "track_ad dialog_shop rewarded ad_start";
    }
    EXPECT_EQ(pairs, 4U);
    EXPECT_EQ(adsAsked, 4U) << "each video is the shop's own rewarded placement";
}

// A missing ad and a cancelled one both pay nothing, but each has its own notice, so the player
// can tell them apart.
TEST(ShopDialogTest, AVideoThatIsNotWatchedPaysNothingAndSaysWhy) {
    const std::pair<Ovra::AdResult, const char*> cases[] = {{Ovra::AdResult::NotLoaded, "NoAdDialog"},
                                                            {Ovra::AdResult::Canceled, "WatchAdFailDialog"}};
    for (const auto& [result, notice] : cases) {
        ShopScene scene;
        scene.OpenReady();
        // Set after the shop is open and before the tap, so only the video's result differs from a
        // normal run.
        scene.purchases.ads->result = result;
        scene.TapWatch();
        EXPECT_EQ(scene.Chips(), 0);
        EXPECT_EQ(scene.Notices(notice), 1U) << notice;
    }
}

TEST(ShopDialogTest, BeforeTheStoreIsReadyBuyingDoesNothingAndThePricesComeWhenItIs) {
    ShopScene scene;
    Engine2D::ScopedLogCapture log(false);
    // Open does not wait for the store, unlike OpenReady, so the price is still blank and the tap
    // comes too early.
    ShopDialogV2& shop = scene.Open();
    EXPECT_EQ(shop.coinPacks[1]->priceItem->text(), "");
    scene.TapBuy(1);
    EXPECT_TRUE(log->Contains("BuyProductID FAIL. Not initialized."));
    // Waiting here shows that the refused tap was not queued: the store becomes ready, prices
    // appear, and still no purchase follows.
    scene.AwaitStore();
    EXPECT_EQ(scene.Chips(), 0);
    EXPECT_TRUE(scene.store->OpenPurchases().empty());
    EXPECT_EQ(shop.coinPacks[1]->priceItem->text(), "$4.99");
    EXPECT_EQ(shop.coinPacks[3]->priceItem->text(), "$39.99");
}

TEST(ShopDialogTest, AFailedStartLeavesTheSlotsWithoutPricesButTheVideoStillPays) {
    ShopScene scene;
    // This is a copy, so it has to be handed back with SetSettings, and before the shop opens, for
    // the failure to affect the start.
    auto settings = scene.store->Settings();
    settings.initializeSucceeds = false;
    scene.store->SetSettings(settings);
    ShopDialogV2& shop = scene.OpenReady();
    for (const ShopItemV2* slot : shop.coinPacks) {
        EXPECT_EQ(slot->priceItem->text(), "");
    }
    EXPECT_EQ(shop.comboItem->priceItem->text(), "");
    scene.TapBuy(2);
    scene.TapWatch();
    scene.AwaitStore();
    // The 50 chips are the video's alone. The tap on pack 3 adds nothing, even after a further
    // wait.
    EXPECT_EQ(scene.Chips(), 50);
}

TEST(ShopDialogTest, ADeclinedOrFailedPurchaseShowsTheNoticeAndChangesNothing) {
    for (const auto outcome : {PurchaseOutcome::Decline, PurchaseOutcome::Fail}) {
        ShopScene scene(outcome);
        scene.OpenReady();
        scene.TapBuy(3);
        scene.AwaitStore();
        EXPECT_EQ(scene.Chips(), 0);
        EXPECT_EQ(scene.ShopCounter(), "0");
        EXPECT_EQ(scene.Notices("PurchaseFailDialog"), 1U);
        const auto events = scene.purchases.PurchaseEvents();
        // Exactly three events, the visit and the purchase's pair, so a failure is reported once.
        // The chip event names the 6000 that would have been granted, although the balance stays
        // at 0.
        ASSERT_EQ(events.size(), 3U);
        EXPECT_TRUE(events[2].starts_with(
            "track_iap dialog_shop iap_buy_error not_set source_chip Chest of chips 6000 "));
    }
}

TEST(ShopDialogTest, ADoubleTapBuysOnce) {
    ShopScene scene;
    scene.OpenReady();
    scene.TapBuy(1);
    scene.TapBuy(1);
    // Three latencies leave room for a second purchase to complete, had the second tap started
    // one. The balance would then be 1100 instead of 550.
    scene.RunFor(ShopScene::LATENCY * 3);
    EXPECT_EQ(scene.Chips(), 550);
    // The extra tap is ignored quietly and is not shown to the player as a failed purchase.
    EXPECT_EQ(scene.Notices("PurchaseFailDialog"), 0U);
}

TEST(ShopDialogTest, APurchaseThatCompletesAfterTheShopClosedIsStillGrantedOnce) {
    ShopScene scene;
    RecordingMenu menu;
    scene.OpenReady(&menu);
    scene.TapBuy(3);
    // Closed before the store answers, so the grant has to come from the purchase manager and not
    // from the shop.
    scene.shop->OnCloseClicked();
    scene.AwaitStore();
    EXPECT_EQ(scene.Chips(), 6000);
    // The menu was passed to the shop, but with the shop gone nobody reports to it, even though
    // the chips are granted.
    EXPECT_TRUE(menu.shown.empty());
    EXPECT_TRUE(scene.store->OpenPurchases().empty());
    scene.OpenReady(&menu);
    // A newly opened shop starts its counter from the stored balance, which is how the late grant
    // becomes visible.
    EXPECT_EQ(scene.ShopCounter(), "6000");
}

TEST(ShopDialogTest, ThePlayerConfirmsOnTheStoresSheet) {
    // With this outcome the store waits for a button on its sheet, so AwaitStore only brings the
    // sheet up and grants nothing yet.
    ShopScene scene(PurchaseOutcome::Player);
    scene.OpenReady();
    scene.TapBuy(1);
    scene.AwaitStore();
    ASSERT_TRUE(scene.sheet->IsShowing());
    EXPECT_EQ(scene.sheet->Title().text(), "Bag of chips");
    EXPECT_EQ(scene.sheet->Price().text(), "$4.99");
    // If this tap got through to the shop, the video would pay 50 at once.
    scene.TapWatch();
    EXPECT_EQ(scene.Chips(), 0) << "the sheet covers the shop";
    scene.Tap(scene.sheet->BuyButton());
    EXPECT_FALSE(scene.sheet->IsShowing());
    scene.AwaitStore();
    EXPECT_EQ(scene.Chips(), 550);

    // The second purchase is cancelled on the sheet. The balance keeps the first 550, and the
    // cancel is reported with the same notice as a failed purchase.
    scene.TapBuy(1);
    scene.AwaitStore();
    scene.Tap(scene.sheet->CancelButton());
    scene.AwaitStore();
    EXPECT_EQ(scene.Chips(), 550);
    EXPECT_EQ(scene.Notices("PurchaseFailDialog"), 1U);
}

TEST(ShopDialogTest, APurchaseTheStoreDeliversAgainAtStartIsGrantedWithoutAShop) {
    // A pending purchase is accepted but not yet paid, so nothing may be granted while it is in
    // that state.
    ShopScene scene(PurchaseOutcome::Pending);
    scene.OpenReady();
    scene.TapBuy(1);
    scene.AwaitStore();
    EXPECT_EQ(scene.Chips(), 0);
    scene.shop->OnCloseClicked();
    scene.RunFor(0.1);
    // The next start of the app: the payment has gone through meanwhile.
    IAPManager::storeController.reset();
    // Both are static and would keep the manager initialized with the old store. Clearing them,
    // then setting the new store, must come before InitializePurchasing.
    IAPManager::storeExtensionProvider.reset();
    Engine2D::IPurchaseService::SetCurrent(scene.NewStore(PurchaseOutcome::Approve));
    scene.purchases.manager->InitializePurchasing();
    scene.AwaitStore();
    // No buy is made after the restart, so the 550 can only come from the store delivering the
    // pending purchase during its start.
    EXPECT_EQ(scene.Chips(), 550);
}

} // namespace
