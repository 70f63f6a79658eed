// One chip-pack slot of the shop: its picture, the chips it shows, its price on the buy button, and, for
// the free slot, a watch button in place of buy.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/Purchasing/StoreProduct.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Engine2D {
class Button;
class Canvas;
class Image;
class Text;
} // namespace Engine2D

class ShopItemV2 : public Engine2D::Component {
public:
    std::function<void(const std::string& productID)> onBuyClicked;
    std::function<void(ShopItemV2& item)> onWatchAdsClicked;
    Engine2D::Image* imageItem = nullptr;
    Engine2D::Text* amountItem = nullptr;
    Engine2D::Text* priceItem = nullptr;
    Engine2D::Button* buyButton = nullptr;
    Engine2D::Button* watchAdsButton = nullptr;
    Engine2D::Canvas* canvas = nullptr;
    // Chips this slot grants.
    std::int32_t amount = 0;
    std::string productID;

    bool IsWatchAds() const { return isWatchAds; }
    // Shows the watch button instead of buy, or the other way round.
    void SetIsWatchAds(bool watchAds);
    // The slot sells `product`: its price on the buy button, `picture`, `shownAmount` chips on the label
    // (the bonus is not shown) and `grantedAmount` chips granted.
    void Show(const Engine2D::StoreProduct& product, const std::string& picture, std::int32_t shownAmount,
              std::int32_t grantedAmount);

    // Button handlers.
    void OnBuyClicked();
    void OnWatchAdsClicked();

private:
    bool isWatchAds = false;
};
