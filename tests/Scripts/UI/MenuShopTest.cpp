// The shop as the player reaches it from the menu, with the program's own services: the launcher starts
// the desktop store, the chip bar and the shop button open the shop, and a purchase moves the menu's counter.
#include "App/ServicesBootstrap.h"
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Engine2D/Headless/Headless.h"
#include "Engine2D/Ui/Button.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Engine2D/Ui/Text.h"
#include "Monetisation/IAPManager.h"
#include "UI/Dialog/ShopDialogV2.h"
#include "UI/Fader.h"
#include "UI/Items/ShopItemV2.h"
#include "UI/MenuSceneController.h"
#include "support/FakeEnvironment.h"
#include "support/ScopedMemoryStore.h"
#include "support/ScopedSilentAudio.h"
#include "support/ShellScenes.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Virtual seconds; the store answers from its own thread in real time, so each frame also waits a little.
constexpr double STORE_LIMIT = 20.0;
constexpr std::chrono::milliseconds STORE_PACE{2};

class MenuShopTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the memory store and silent audio are in
    // place when the two managers are reopened.
    MenuShopTest() {
        DataManager::Reopen();
        IAPManager::Reopen();
        TestSupport::WelcomeGiftTaken();
    }
    ProgramOptions Options() {
        ProgramOptions options;
        options.headless = true;
        // The store is told to approve purchases after a latency of 0.01, which keeps the waits in
        // StoreUntil short.
        options.settings = {{"store_outcome", "approve"}, {"store_latency", "0.01"}};
        return options;
    }
    bool StoreUntil(const std::function<bool()>& done) {
        // The limit counts virtual seconds while the sleep spends real ones, which gives the
        // store's thread time to answer between two checks.
        return headless.RunUntil(
            [&] {
                std::this_thread::sleep_for(STORE_PACE);
                return done();
            },
            STORE_LIMIT);
    }
    void Tap(Engine2D::GameObject& element) {
        headless.Tap(Engine2D::RectTransform::Of(element).ScreenRect().Center());
        headless.Step();
    }
    template <class T>
    T* Find() {
        // Gives null when the scene holds no object of the type, which the wait for the Fader to
        // go relies on.
        return headless.GetEngine().GetSceneGraph().FindObjectOfType<T>();
    }

    ScopedMemoryStore store;
    TestSupport::ScopedSilentAudio audio;
    Engine2D::Headless headless;
};

TEST_F(MenuShopTest, TheChipBarAndTheShopButtonOpenAShopWhosePurchasesMoveTheMenusCounter) {
    ServicesBootstrap services(headless.GetEngine(), Options(), std::nullopt,
                               TestSupport::FakeEnvironment({}));
    ASSERT_TRUE(TestSupport::LaunchToMenu(headless));
    ASSERT_TRUE(headless.RunUntil([&] { return Find<Fader>() == nullptr; }, STORE_LIMIT))
        << "the fade is over";
    ASSERT_TRUE(StoreUntil([] { return IAPManager::IsInitialized(); })) << "the launcher starts the store";
    auto* menu = Find<MenuSceneController>();
    ASSERT_NE(menu, nullptr);

    // The running total expected after each purchase: 550 after the chip bar's round, 1100 after
    // the shop button's.
    std::int32_t expected = 0;
    for (const char* button : {"ChipBar", "ShopButton"}) {
        Tap(*headless.GetEngine().GetSceneGraph().Find(button));
        auto* shop = Find<ShopDialogV2>();
        ASSERT_NE(shop, nullptr) << button;
        headless.Step();
        // Read one frame after opening and without StoreUntil, so the price has to be there
        // already and may not arrive later.
        ASSERT_EQ(shop->coinPacks[1]->priceItem->text(), "$4.99") << button << ": the store's prices at once";
        Tap(*shop->coinPacks[1]->buyButton->GetGameObject());
        expected += 550;
        // Only the menu's counter is waited for. The shop's own counter and the stored chips are
        // then compared at once, so they must have changed by the time the menu shows the sum.
        ASSERT_TRUE(StoreUntil([&] { return menu->chipText->text() == std::to_string(expected); })) << button;
        EXPECT_EQ(shop->chipText->text(), std::to_string(expected)) << button;
        EXPECT_EQ(Prefs::GetInt(Prefs::user_chip), expected) << button;
        // The dialog gets a second to go, so that the next round's Find meets the newly opened
        // shop and not this one.
        shop->Hide();
        headless.RunFor(1.0);
    }
    // Acknowledgement may come after the chips are paid, hence a wait for the list of open
    // purchases to empty.
    EXPECT_TRUE(StoreUntil([&] { return services.Store()->OpenPurchases().empty(); }))
        << "both purchases acknowledged";
}

} // namespace
