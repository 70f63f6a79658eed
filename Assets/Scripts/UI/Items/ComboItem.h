// The shop's combo offer: a title, a picture, the chips it holds and its price on the buy button.
#pragma once

#include "Engine2D/Component.h"
#include "Engine2D/Purchasing/StoreProduct.h"

#include <cstdint>
#include <functional>
#include <string>

class MultilingualText;

namespace Engine2D {
class Image;
class Text;
} // namespace Engine2D

class ComboItem : public Engine2D::Component {
public:
    std::function<void(const std::string& productID)> onBuyClicked;
    MultilingualText* titleItem = nullptr;
    Engine2D::Image* imageItem = nullptr;
    Engine2D::Text* amountText = nullptr;
    Engine2D::Text* priceItem = nullptr;
    std::string productID;

    // The offer sells `product`: its price on the buy button, `picture` and `amount` chips on the label.
    void Show(const Engine2D::StoreProduct& product, const std::string& picture, std::int32_t amount);

    // Button handler.
    void OnBuyClicked();
};
