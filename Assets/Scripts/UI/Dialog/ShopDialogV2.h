// The shop: chip packs sold through the store at the store's prices, a combo offer, and a few free chips
// for a rewarded video. Each completed purchase is granted by the purchase manager; the shop counts it up
// on its own chip counter (and the menu's, when it was opened from the menu) and reports it.
#pragma once

#include "Engine2D/Purchasing/StoreProduct.h"
#include "Engine2D/WeakRef.h"
#include "Monetisation/IAPManager.h"
#include "UI/Dialog.h"
#include "UI/IChipDisplay.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ComboItem;
class MultilingualText;
class ShopItemV2;

namespace Engine2D {
class Canvas;
class Text;
} // namespace Engine2D

class ShopDialogV2 : public Dialog {
public:
    static constexpr std::string_view comboId = "com.marovell.domino.coin_pack_1";
    static constexpr std::array<std::string_view, 4> coinPackIDs{
        "com.marovell.domino.coin_pack_1", "com.marovell.domino.coin_pack_2",
        "com.marovell.domino.coin_pack_3", "com.marovell.domino.coin_pack_5"};
    static constexpr std::int32_t comboAmount = 100;
    static constexpr float percentComboAmount = 0.05F;
    static constexpr std::array<std::int32_t, 4> coinPackAmount{50, 500, 1000, 5000};
    static constexpr std::array<float, 4> percentCoinPackAmount{0.0F, 0.1F, 0.15F, 0.2F};
    static constexpr std::string_view comboImage = "2";
    static constexpr std::array<std::string_view, 4> coinPackImage{"1", "3", "4", "5"};
    static constexpr std::string_view IMAGE_FOLDER = "Images/NewImage/Shop/";
    // The chip shower's start point for the combo and for the video's chips; 0..3 are the slots'.
    static constexpr std::size_t COMBO_EFFECT_POINT = 4;

    // `menuScene` is the menu whose chip bar follows the shop's, or none (the pause dialog's shop).
    static ShopDialogV2* Create(Dominoes::UI::IChipDisplay* menuScene);
    // The shop over the current scene's "Canvas" in one call, from any screen; null (logged) without one.
    static ShopDialogV2* Open(Dominoes::UI::IChipDisplay* menuScene = nullptr);

    // Chips that a completed purchase of `productId` grants: 105 for the combo product, whichever slot sold
    // it, base + bonus for the other packs; none for a product the shop does not sell.
    static std::optional<std::int32_t> ChipsGranted(std::string_view productId);
    // Base + the whole part of bonus x base.
    static std::int32_t WithBonus(std::int32_t base, float percent);
    // The purchase's "track_iap" pair, and on success the purchase conversion.
    static void ReportPurchase(bool success, const Engine2D::StoreProduct& product, std::int32_t granted);

    ComboItem* comboItem = nullptr;
    // In template order.
    std::vector<ShopItemV2*> coinPacks;
    MultilingualText* textTitle = nullptr;
    MultilingualText* textTitleComboItem = nullptr;
    Engine2D::Text* chipText = nullptr;
    std::vector<Engine2D::GameObject*> listCollectEffect;
    Dominoes::UI::IChipDisplay* menuScene = nullptr;
    Engine2D::Canvas* canvas = nullptr;

    std::int32_t Chip() const { return chip; }
    // Also shows it on the shop's counter.
    void SetChip(std::int32_t value);

    // The combo's and every slot's buy.
    void OnBuyClicked(const std::string& productId);
    // The free slot's video: its chips once the video was watched to the end.
    void OnWatchAdsClicked(ShopItemV2& item);
    // The purchase manager's callbacks.
    void OnInitPurchase(bool success);
    void OnPurchase(bool success, const Engine2D::StoreProduct& product);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void FillProducts();
    void Collect(Engine2D::GameObject* from);
    void ShowBalance(std::int32_t balance);

    std::int32_t chip = 0;
    IAPManager::CallbackId _initCallback = 0;
    IAPManager::CallbackId _purchaseCallback = 0;
    Engine2D::WeakRef<IAPManager> _purchases;
};
