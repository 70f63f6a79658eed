// What every offer of the shop shows of a store product: its price, its picture and its chips.
#pragma once

#include "Engine2D/Purchasing/StoreProduct.h"

#include <cstdint>
#include <string>

namespace Engine2D {
class Image;
class Text;
} // namespace Engine2D

namespace Dominoes::UI {

// Any part may be absent from a template and is then left out.
void ShowProductListing(const Engine2D::StoreProduct& product, Engine2D::Text* price, Engine2D::Image* image,
                        const std::string& picture, Engine2D::Text* amount, std::int32_t shownAmount);

} // namespace Dominoes::UI
