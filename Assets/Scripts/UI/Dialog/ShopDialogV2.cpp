// The shop: opening, the store's prices, buying, the free chips of a video and the purchases' grants.
#include "UI/Dialog/ShopDialogV2.h"

#include "Data/Prefs.h"
#include "Engine2D/Engine.h"
#include "Engine2D/Log.h"
#include "Engine2D/SceneGraph.h"
#include "Engine2D/Ui/Canvas.h"
#include "Engine2D/Ui/Text.h"
#include "Monetisation/EventConversionManager.h"
#include "Monetisation/FirebaseAnalyticsAgent.h"
#include "Monetisation/MultiAdsController.h"
#include "Monetisation/TransactionId.h"
#include "UI/Dialog/NoAdDialog.h"
#include "UI/Dialog/PurchaseFailDialog.h"
#include "UI/Dialog/WatchAdFailDialog.h"
#include "UI/Effect.h"
#include "UI/Items/ComboItem.h"
#include "UI/Items/ShopItemV2.h"
#include "UI/MultilingualText.h"

#include <algorithm>

namespace {

using Engine2D::StoreProduct;

// Runs the shop from opening to teardown. Start fills the slots with default chip amounts, hooks
// up their handlers and registers with the purchase manager, whose answers arrive in
// OnInitPurchase and OnPurchase. Store purchases are already granted when OnPurchase runs, so it
// reports them and shows the stored balance, while a watched video is granted here. Callbacks that
// can outlive the dialog hold a weak reference and check it first. The pack tables in the header
// are parallel arrays, joined by the index that PackIndex finds.
constexpr const char* CANVAS_NAME = "Canvas";

// The index is a position in coinPackIDs, not the number in the ID: the ID ending in coin_pack_5
// gives 3. It is valid for the amount, bonus and image arrays too. An unknown ID gives nullopt.
std::optional<std::size_t> PackIndex(std::string_view productId) {
    const auto& ids = ShopDialogV2::coinPackIDs;
    const auto found = std::find(ids.begin(), ids.end(), productId);
    return found == ids.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - ids.begin()));
}

std::string Picture(std::string_view name) {
    return std::string(ShopDialogV2::IMAGE_FOLDER) + std::string(name);
}

// Null both when the scene has no object of that name and when the object carries no Canvas
// component.
Engine2D::Canvas* SceneCanvas() {
    Engine2D::GameObject* object = Engine2D::Engine::Current().GetSceneGraph().Find(CANVAS_NAME);
    return object != nullptr ? object->GetComponent<Engine2D::Canvas>() : nullptr;
}

// A notice is optional: with no canvas or no loaded dialog nothing is shown and the caller carries
// on.
template <class Notice>
void ShowNotice(Engine2D::Canvas* canvas) {
    if (canvas == nullptr) {
        return;
    }
    if (Notice* notice = Notice::Create()) {
        notice->Show(*canvas, 0);
    }
}

// The chips of a watched video, stored even when the shop closed while the video played.
std::int32_t GrantVideoChips(std::int32_t amount) {
    // Nothing here touches the dialog, which is what lets the grant go through after the shop has
    // closed. The returned balance feeds the counters when the shop is still there.
    const std::string id = Dominoes::TransactionId::Create();
    Dominoes::FirebaseAnalyticsAgent::instance().TrackChipPair(
        Track::Category::dialog_shop, Track::Result::success, Track::SinkType::sink_video_reward, 1,
        Track::SourceType::source_chip, amount, Track::ReasonSoftCurrency::get_hard_currency_by_ads, id);
    return Prefs::Increase(Prefs::user_chip, amount);
}

} // namespace

ShopDialogV2* ShopDialogV2::Create(Dominoes::UI::IChipDisplay* menuScene) {
    auto* dialog = Load<ShopDialogV2>("ShopDialogV2");
    if (dialog != nullptr) {
        dialog->menuScene = menuScene;
        dialog->isEffect = false;
    }
    return dialog;
}

// The canvas is looked up before the dialog is loaded, so a scene without one leaves no unshown
// shop behind. Start looks it up again for the notices and the chip effect.
ShopDialogV2* ShopDialogV2::Open(Dominoes::UI::IChipDisplay* menuScene) {
    Engine2D::Canvas* target = SceneCanvas();
    if (target == nullptr) {
        Engine2D::Log::Error("The shop cannot open: this scene has no object named Canvas");
        return nullptr;
    }
    ShopDialogV2* shop = Create(menuScene);
    if (shop != nullptr) {
        shop->Show(*target, 0);
    }
    return shop;
}

// The cast drops any fraction of the bonus. For 1000 chips at 0.15 the bonus is 150 and the result
// 1150; for 50 chips at 0 it stays 50.
std::int32_t ShopDialogV2::WithBonus(std::int32_t base, float percent) {
    return base + static_cast<std::int32_t>(percent * static_cast<float>(base));
}

std::optional<std::int32_t> ShopDialogV2::ChipsGranted(std::string_view productId) {
    // The combo must be tested first: its ID is also the first entry of coinPackIDs, and the pack
    // lookup would give 50 instead of 100 + 5 = 105.
    if (productId == comboId) {
        return WithBonus(comboAmount, percentComboAmount);
    }
    const auto index = PackIndex(productId);
    if (!index) {
        return std::nullopt;
    }
    return WithBonus(coinPackAmount[*index], percentCoinPackAmount[*index]);
}

// Failed purchases are reported too, under iap_buy_error; the conversion event is sent for
// completed ones alone.
void ShopDialogV2::ReportPurchase(bool success, const StoreProduct& product, std::int32_t granted) {
    Dominoes::FirebaseAnalyticsAgent::instance().TrackIAP(
        Track::Category::dialog_shop, success ? Track::IAP::iap_buy_done : Track::IAP::iap_buy_error,
        product.localizedTitle, granted, Dominoes::TransactionId::Create(),
        IAPManager::GetReasonByProductId(product.id));
    if (success) {
        Dominoes::EventConversionManager::TrackPurchase();
    }
}

// Changes the shop's own copy and its label, not the stored balance.
void ShopDialogV2::SetChip(std::int32_t value) {
    chip = value;
    if (chipText != nullptr) {
        chipText->SetText(std::to_string(chip));
    }
}

void ShopDialogV2::OnEnable() {
    Dominoes::EventConversionManager::TrackVisitedIapShopDialog();
}

void ShopDialogV2::Start() {
    canvas = SceneCanvas();
    if (textTitle != nullptr) {
        textTitle->setKey("dialog_shop_title_key");
    }
    if (textTitleComboItem != nullptr) {
        textTitleComboItem->setKey("dialog_shop_title_comboitem");
    }
    SetChip(Prefs::GetInt(Prefs::user_chip));
    // The slots, the combo item and the purchase manager keep these callbacks, so they hold a weak
    // reference instead of this and do nothing once the shop is gone.
    const Engine2D::WeakRef<ShopDialogV2> self(this);
    const auto buy = [self](const std::string& id) {
        if (auto* shop = self.Get()) {
            shop->OnBuyClicked(id);
        }
    };
    for (std::size_t k = 0; k < coinPacks.size(); ++k) {
        ShopItemV2& slot = *coinPacks[k];
        // Until the store names its products, each slot stands for its own pack: the free slot's video
        // pays its chips even when the store never answers.
        if (k < coinPackIDs.size()) {
            slot.amount = WithBonus(coinPackAmount[k], percentCoinPackAmount[k]);
        }
        slot.onBuyClicked = buy;
        slot.onWatchAdsClicked = [self](ShopItemV2& item) {
            if (auto* shop = self.Get()) {
                shop->OnWatchAdsClicked(item);
            }
        };
    }
    // The first slot is the free one, paid for with a video instead of money.
    if (!coinPacks.empty()) {
        coinPacks.front()->SetIsWatchAds(true);
    }
    if (comboItem != nullptr) {
        comboItem->onBuyClicked = buy;
    }
    IAPManager* purchases = IAPManager::Instance();
    // Without a purchase manager _purchases stays empty, so buy presses do nothing, while the
    // video slot set up above still works.
    if (purchases == nullptr) {
        return;
    }
    _purchases = Engine2D::WeakRef<IAPManager>(purchases);
    // Both callbacks are registered before InitializePurchasing is called below, so an answer that
    // comes at once is not missed. The returned IDs are kept for OnDestroy.
    _initCallback = purchases->RegisterInitCallback([self](bool success) {
        if (auto* shop = self.Get()) {
            shop->OnInitPurchase(success);
        }
    });
    _purchaseCallback = purchases->RegisterPurchase([self](bool success, const StoreProduct& product) {
        if (auto* shop = self.Get()) {
            shop->OnPurchase(success, product);
        }
    });
    // A store that is already initialized needs no new request, so the products are filled in
    // directly.
    if (IAPManager::IsInitialized()) {
        FillProducts();
    } else {
        purchases->InitializePurchasing();
    }
}

void ShopDialogV2::OnInitPurchase(bool success) {
    // On failure the slots keep the amounts that Start gave them.
    if (success) {
        FillProducts();
    }
}

// Can run from Start or from the init callback. It leaves the slots alone when the manager is gone
// or has no product list.
void ShopDialogV2::FillProducts() {
    IAPManager* purchases = _purchases.Get();
    const auto products = purchases != nullptr ? purchases->GetProducts() : std::nullopt;
    if (!products) {
        return;
    }
    if (const auto combo = purchases->GetProduct(comboId); combo && comboItem != nullptr) {
        comboItem->Show(*combo, Picture(comboImage), comboAmount);
    }
    // The slot follows the store's order (k), while the picture and chips follow the product's ID
    // (i). If the store lists the ID ending in coin_pack_2 first, slot 0 shows picture 3 with 500
    // base chips and 550 in total. The loop stops at the shorter of the two lists, and a skipped
    // product leaves its slot unchanged.
    for (std::size_t k = 0; k < products->size() && k < coinPacks.size(); ++k) {
        const StoreProduct& product = (*products)[k];
        const auto i = PackIndex(product.id);
        if (!i) {
            Engine2D::Log::Warning("ShopDialogV2: the store sells '" + product.id +
                                   "', which is no chip pack");
            continue;
        }
        coinPacks[k]->Show(product, Picture(coinPackImage[*i]), coinPackAmount[*i],
                           WithBonus(coinPackAmount[*i], percentCoinPackAmount[*i]));
    }
}

void ShopDialogV2::OnBuyClicked(const std::string& productId) {
    Engine2D::Log::Info("OnShopClicked:" + productId);
    // This only starts the purchase; the outcome comes back through OnPurchase.
    if (IAPManager* purchases = _purchases.Get()) {
        purchases->BuyProductID(productId);
    }
}

void ShopDialogV2::OnWatchAdsClicked(ShopItemV2& item) {
    const Engine2D::WeakRef<ShopDialogV2> self(this);
    // Copied now because the slot may be destroyed with the shop before the video ends, while the
    // chips must still be paid.
    const std::int32_t amount = item.amount;
    Dominoes::MultiAdsController::GetInstance()->ShowRewardedAd(
        Track::Category::dialog_shop,
        [self] {
            if (auto* shop = self.Get()) {
                ShowNotice<NoAdDialog>(shop->canvas);
            }
        },
        [self, amount] {
            // Granted before the shop is looked up, so closing the shop costs the player nothing
            // but the effect and the counter update.
            const std::int32_t balance = GrantVideoChips(amount);
            if (auto* shop = self.Get()) {
                shop->ShowBalance(balance);
                shop->Collect(shop->listCollectEffect.size() > COMBO_EFFECT_POINT
                                  ? shop->listCollectEffect[COMBO_EFFECT_POINT]
                                  : nullptr);
            }
        },
        [self] {
            if (auto* shop = self.Get()) {
                ShowNotice<WatchAdFailDialog>(shop->canvas);
            }
        });
}

void ShopDialogV2::OnPurchase(bool success, const StoreProduct& product) {
    // A product the shop does not know is reported with 0 chips.
    ReportPurchase(success, product, ChipsGranted(product.id).value_or(0));
    if (!success) {
        ShowNotice<PurchaseFailDialog>(canvas);
        return;
    }
    // The combo is tested first here as well, since PackIndex would find its ID at 0. So the combo
    // uses point 4, the ID ending in coin_pack_5 uses point 3, and an unknown product falls back
    // to 0.
    const std::size_t point = product.id == comboId ? COMBO_EFFECT_POINT : PackIndex(product.id).value_or(0);
    Collect(point < listCollectEffect.size() ? listCollectEffect[point] : nullptr);
    // The purchase manager has stored the grant: the counters show the stored balance.
    ShowBalance(Prefs::GetInt(Prefs::user_chip));
}

void ShopDialogV2::ShowBalance(std::int32_t balance) {
    SetChip(balance);
    if (menuScene != nullptr) {
        menuScene->SetChip(balance);
    }
}

void ShopDialogV2::Collect(Engine2D::GameObject* from) {
    // The effect is decoration: if either end or the canvas is missing it is skipped, and the
    // balance is still shown.
    if (chipText != nullptr && canvas != nullptr && from != nullptr) {
        Effect::CollectEffect(*chipText->GetGameObject(), *canvas, *from);
    }
}

void ShopDialogV2::OnDestroy() {
    // The manager may be gone before the shop, hence the weak reference. When Start found no
    // manager there is nothing to unregister.
    if (IAPManager* purchases = _purchases.Get()) {
        purchases->UnregisterInitCallback(_initCallback);
        purchases->UnregisterPurchase(_purchaseCallback);
    }
    // The slots' handlers are cleared as well, so a late press on a slot no longer calls into the
    // shop.
    for (ShopItemV2* slot : coinPacks) {
        slot->onBuyClicked = nullptr;
        slot->onWatchAdsClicked = nullptr;
    }
    if (comboItem != nullptr) {
        comboItem->onBuyClicked = nullptr;
    }
}
