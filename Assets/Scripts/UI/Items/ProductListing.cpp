// An offer's price, picture and chips.
#include "UI/Items/ProductListing.h"

#include "Engine2D/Ui/Image.h"
#include "Engine2D/Ui/Text.h"

namespace Dominoes::UI {

// Copies one offer into whichever of the three widgets are present. The price is the store's own
// localized string, used unchanged, while the chip count is written as plain digits without
// grouping.
void ShowProductListing(const Engine2D::StoreProduct& product, Engine2D::Text* price, Engine2D::Image* image,
                        const std::string& picture, Engine2D::Text* amount, std::int32_t shownAmount) {
    if (price != nullptr) {
        price->SetText(product.localizedPriceString);
    }
    if (image != nullptr) {
        image->SetSprite(picture);
    }
    if (amount != nullptr) {
        amount->SetText(std::to_string(shownAmount));
    }
}

} // namespace Dominoes::UI
