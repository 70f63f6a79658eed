// The shop's combo offer.
#include "UI/Items/ComboItem.h"

#include "UI/ButtonLog.h"
#include "UI/Items/ProductListing.h"

void ComboItem::Show(const Engine2D::StoreProduct& product, const std::string& picture, std::int32_t amount) {
    // Kept for OnBuyClicked, so Show must run before a press can name its product.
    productID = product.id;
    Dominoes::UI::ShowProductListing(product, priceItem, imageItem, picture, amountText, amount);
}

void ComboItem::OnBuyClicked() {
    BUTTON_CLICK();
    // Calling an empty std::function would throw.
    if (onBuyClicked) {
        onBuyClicked(productID);
    }
}
