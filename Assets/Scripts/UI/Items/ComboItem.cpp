// The shop's combo offer.
#include "UI/Items/ComboItem.h"

#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/Text.h"
#include "UI/ButtonLog.h"

void ComboItem::Show(const Engine2D::StoreProduct& product, const std::string& picture, std::int32_t amount) {
    productID = product.id;
    if (priceItem != nullptr) {
        priceItem->SetText(product.localizedPriceString);
    }
    if (imageItem != nullptr) {
        imageItem->SetSprite(picture);
    }
    if (amountText != nullptr) {
        amountText->SetText(std::to_string(amount));
    }
}

void ComboItem::OnBuyClicked() {
    BUTTON_CLICK();
    if (onBuyClicked) {
        onBuyClicked(productID);
    }
}
