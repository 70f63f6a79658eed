// The fuzz body of the desktop store's products file.
#include "Native/Store/StoreCatalogue.h"
#include "support/FuzzTargets.h"

#include <cmath>
#include <set>

namespace TestSupport::Fuzz {

namespace {

// Why a listing the store kept could not be sold, or nothing.
Finding UnsellableListing(const Native::StoreCatalogue& catalogue) {
    std::set<std::string> ids;
    for (const auto& product : catalogue.Products()) {
        if (product.id.empty() || product.title.empty()) {
            return "a listing without an id or a title was kept";
        }
        if (!std::isfinite(product.price) || product.price < 0.0) {
            return "a listing with a price of " + std::to_string(product.price) + " was kept";
        }
        if (!ids.insert(product.id).second) {
            return "the id " + product.id + " was kept twice";
        }
        if (catalogue.PriceText(product.price).empty()) {
            return "a price shows as nothing";
        }
    }
    return std::nullopt;
}

} // namespace

Finding StoreProducts(Input input) {
    try {
        const auto catalogue = Native::StoreCatalogue::Parse(Text(input));
        if (catalogue.CurrencyCode().empty()) {
            return "a catalogue without a currency was kept";
        }
        return UnsellableListing(catalogue);
    } catch (const Native::StoreCatalogueError&) {
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string("an exception outside the contract escaped: ") + e.what();
    }
}

} // namespace TestSupport::Fuzz
