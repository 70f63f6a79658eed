// The shop in a headless scene against the real desktop store on the virtual clock (its answers come from
// the engine's real-time timers, after its latency), with the store's sheet over the scene, a menu
// counter that records what it was told, and taps on the shop's and the sheet's buttons.
#pragma once

#include "Engine2D/Purchasing/IPurchaseService.h"
#include "Engine2D/Ui/RectTransform.h"
#include "Native/Store/DesktopStore.h"
#include "Native/Store/StoreSheetOverlay.h"
#include "UI/Dialog/ShopDialogV2.h"
#include "UI/IChipDisplay.h"
#include "UI/Items/ComboItem.h"
#include "UI/Items/ShopItemV2.h"
#include "support/PurchaseScene.h"
#include "support/ScratchFolder.h"

#include <memory>
#include <vector>

namespace TestSupport {

class RecordingMenu final : public Dominoes::UI::IChipDisplay {
public:
    void SetChip(std::int32_t chip) override { shown.push_back(chip); }
    std::vector<std::int32_t> shown;
};

class ShopScene {
public:
    static constexpr double LATENCY = 0.5;
    // A few frames past the latency: the answer's timer lands on a frame boundary.
    static constexpr double SETTLE = 0.05;

    explicit ShopScene(Native::PurchaseOutcome outcome = Native::PurchaseOutcome::Approve)
        : _previous(Engine2D::IPurchaseService::Current()) {
        store = NewStore(outcome);
        Engine2D::IPurchaseService::SetCurrent(store);
        sheet = &Native::StoreSheetOverlay::Install(purchases.scene.ui.Graph(), store->Sheet());
    }
    ~ShopScene() { Engine2D::IPurchaseService::SetCurrent(_previous); }
    ShopScene(const ShopScene&) = delete;
    ShopScene& operator=(const ShopScene&) = delete;

    // A store as the program's, on the virtual clock and a record in the scratch folder.
    std::shared_ptr<Native::DesktopStore> NewStore(Native::PurchaseOutcome outcome) {
        Native::DesktopStoreSettings settings;
        settings.latency = LATENCY;
        settings.outcome = outcome;
        return std::make_shared<Native::DesktopStore>(
            Engine2D::Resources().Find("Config/store_products", {".json"}).value().string(),
            Native::StorePurchaseFile(scratch / Native::StorePurchaseFile::FILE_NAME), settings,
            std::make_unique<Native::TimerStoreTimeline>(Headless().GetEngine().RealTimers()));
    }

    Engine2D::Headless& Headless() { return purchases.scene.Headless(); }
    void RunFor(double seconds) { Headless().RunFor(seconds); }
    // Until the store's next answer, its latency from now, has come.
    void AwaitStore() { RunFor(LATENCY + SETTLE); }
    // The shop opened as the menu opens it (`menu`) or the pause dialog (none), started.
    ShopDialogV2& Open(Dominoes::UI::IChipDisplay* menu = nullptr) {
        shop = ShopDialogV2::Open(menu);
        Headless().Step();
        return *shop;
    }
    // The shop open with the store's prices in it.
    ShopDialogV2& OpenReady(Dominoes::UI::IChipDisplay* menu = nullptr) {
        Open(menu);
        AwaitStore();
        return *shop;
    }
    void Tap(const Engine2D::Component& element) {
        const auto* rect = element.GetGameObject()->GetComponent<Engine2D::RectTransform>();
        purchases.scene.Tap(rect->ScreenRect().Center());
    }
    void TapBuy(std::size_t slot) { Tap(*shop->coinPacks.at(slot)->buyButton); }
    void TapCombo() { Tap(*shop->comboItem->priceItem); }
    void TapWatch() { Tap(*shop->coinPacks.at(0)->watchAdsButton); }
    std::int32_t Chips() const { return purchases.Chips(); }
    std::string ShopCounter() const { return shop->chipText->text(); }
    std::size_t Notices(const char* name) {
        std::size_t count = 0;
        for (const auto* notice : purchases.scene.ui.Graph().FindObjectsOfType<Dialog>()) {
            count += notice->GetGameObject()->Name() == name ? 1 : 0;
        }
        return count;
    }

    TestSupport::ScratchFolder scratch;
    PurchaseScene purchases;
    std::shared_ptr<Native::DesktopStore> store;
    Native::StoreSheetOverlay* sheet = nullptr;
    ShopDialogV2* shop = nullptr;

private:
    std::shared_ptr<Engine2D::IPurchaseService> _previous;
};

} // namespace TestSupport
