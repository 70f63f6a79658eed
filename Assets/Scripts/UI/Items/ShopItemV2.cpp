// A chip-pack slot of the shop.
#include "UI/Items/ShopItemV2.h"

#include "Engine2D/GameObject.h"
#include "Engine2D/Ui/Button.h"
#include "UI/ButtonLog.h"
#include "UI/Items/ProductListing.h"

// Drives a slot that either sells a product or offers an ad. Show stores the product id and the
// granted chips and fills the widgets, SetIsWatchAds picks which button is active, and the click
// handlers pass productID or the item itself to the owner's callback if one is set.
void ShopItemV2::SetIsWatchAds(bool watchAds) {
    isWatchAds = watchAds;
    if (buyButton != nullptr) {
        buyButton->GetGameObject()->SetActive(!watchAds);
    }
    if (watchAdsButton != nullptr) {
        watchAdsButton->GetGameObject()->SetActive(watchAds);
    }
}

void ShopItemV2::Show(const Engine2D::StoreProduct& product, const std::string& picture,
                      std::int32_t shownAmount, std::int32_t grantedAmount) {
    productID = product.id;
    // Kept apart from shownAmount, which goes to the label alone.
    amount = grantedAmount;
    Dominoes::UI::ShowProductListing(product, priceItem, imageItem, picture, amountItem, shownAmount);
}

void ShopItemV2::OnBuyClicked() {
    BUTTON_CLICK();
    if (onBuyClicked) {
        onBuyClicked(productID);
    }
}

void ShopItemV2::OnWatchAdsClicked() {
    BUTTON_CLICK();
    if (onWatchAdsClicked) {
        onWatchAdsClicked(*this);
    }
}
