// The shop as the player reaches it at the table: the pause dialog's shop button opens it over a frozen
// game, and a purchase made there reaches the shop's own counter and the store while game time stands
// still, with nothing of the match touched.
#include "Engine2D/Purchasing/IPurchaseService.h"
#include "Engine2D/Ui/Text.h"
#include "Monetisation/IAPManager.h"
#include "Native/Store/DesktopStore.h"
#include "Native/Store/StoreTimeline.h"
#include "UI/Dialog/PauseDialogV2.h"
#include "UI/Dialog/ShopDialogV2.h"
#include "UI/Items/ShopItemV2.h"
#include "support/HandEndTable.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::HandEndTable;

constexpr std::int32_t BET = 50;
constexpr std::int32_t CHIPS = 1000;
// Real seconds the store takes to answer, and a bound on waiting for it; the table's game time is frozen
// meanwhile.
constexpr double STORE_LATENCY = 0.5;
constexpr double STORE_PATIENCE = 10.0;

class PauseShopTest : public ::testing::Test {
protected:
    PauseShopTest() : _previous(Engine2D::IPurchaseService::Current()) {
        IAPManager::Reopen();
        Native::DesktopStoreSettings settings;
        settings.latency = STORE_LATENCY;
        settings.outcome = Native::PurchaseOutcome::Approve;
        store = std::make_shared<Native::DesktopStore>(
            Engine2D::Resources().Find("Config/store_products", {".json"}).value().string(),
            Native::StorePurchaseFile(scratch / Native::StorePurchaseFile::FILE_NAME), settings,
            std::make_unique<Native::TimerStoreTimeline>(table.headless.GetEngine().RealTimers()));
        Engine2D::IPurchaseService::SetCurrent(store);
    }
    ~PauseShopTest() override { Engine2D::IPurchaseService::SetCurrent(_previous); }

    float TimeScale() { return table.headless.GetEngine().GetTime().TimeScale(); }

    TestSupport::ScratchFolder scratch;
    HandEndTable table{HandEndTable::DrawWon, BET, CHIPS};
    std::shared_ptr<Native::DesktopStore> store;

private:
    std::shared_ptr<Engine2D::IPurchaseService> _previous;
};

TEST_F(PauseShopTest, APurchaseFromThePausesShopIsGrantedOnItsOwnCounterWhileTheGameStaysFrozen) {
    ASSERT_NE(table.game, nullptr);
    table.game->OnPauseClicked();
    table.headless.Step();
    ASSERT_NE(table.Open<PauseDialogV2>(), nullptr);
    const std::int32_t chipsAtTable = HandEndTable::Stored(Prefs::user_chip);
    const std::int32_t roundBefore = table.game->roundCount();

    ASSERT_TRUE(table.Press("ShopButton"));
    auto* shop = table.Open<ShopDialogV2>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->menuScene, nullptr) << "the table has no chip bar for the shop to follow";
    ASSERT_TRUE(table.headless.RunUntil([&] { return shop->coinPacks[1]->priceItem->text() == "$4.99"; },
                                        STORE_PATIENCE))
        << "the shop starts the store itself";

    table.headless.Tap(
        Engine2D::RectTransform::Of(*shop->coinPacks[1]->buyButton->GetGameObject()).ScreenRect().Center());
    ASSERT_TRUE(table.headless.RunUntil(
        [&] { return HandEndTable::Stored(Prefs::user_chip) == chipsAtTable + 550; }, STORE_PATIENCE))
        << "the pack's chips with their bonus";
    EXPECT_EQ(shop->chipText->text(), std::to_string(chipsAtTable + 550));
    EXPECT_TRUE(table.headless.RunUntil([&] { return store->OpenPurchases().empty(); }, STORE_PATIENCE))
        << "acknowledged once granted";
    EXPECT_EQ(TimeScale(), 0.0F) << "the purchase does not let the game run under the pause";
    EXPECT_EQ(table.game->roundCount(), roundBefore);
}

} // namespace
