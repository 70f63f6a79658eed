// What a store says about one of the products it sells, and about one purchase it has completed.
#pragma once

#include <string>

namespace Engine2D {

struct StoreProduct {
    // The id the game configured, e.g. "com.marovell.domino.coin_pack_2".
    std::string id;
    // The store's own name for it (equal to `id` on a store without a mapping).
    std::string storeSpecificId;
    // In the player's language and currency, as the store shows them.
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;
    double localizedPrice = 0.0;
    std::string isoCurrencyCode;
    bool availableToPurchase = false;
};

// A purchase the store has charged for. It stays the store's open business, and is delivered again at
// every start, until the game acknowledges its order.
struct StorePurchase {
    // Unique per purchase: the game remembers it so a purchase delivered again is never granted twice.
    std::string orderId;
    std::string productId;
    // The store's proof of the purchase, as text.
    std::string receipt;
};

} // namespace Engine2D
