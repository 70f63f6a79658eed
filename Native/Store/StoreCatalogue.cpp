// Reading the desktop store's products file.
#include "Native/Store/StoreCatalogue.h"

#include "Engine2D/BoundedJson.h"
#include "Engine2D/Log.h"

#include <cmath>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Native {
namespace {

using Json = nlohmann::json;

// Turns the text of the products file into a list of sellable products and formats their prices.
// Load reads the file and hands its text to Parse, which throws when the document as a whole is
// unusable but merely skips a single bad listing. Refusal judges one listing by itself, and Find,
// searching those accepted so far, catches repeated ids. Failures leave as StoreCatalogueError,
// the type the store catches when it starts.
constexpr std::int32_t MAX_DECIMALS = 4;

// A member that is absent and one that is not a string both give an empty text, so callers need
// only one test for either.
std::string Text(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// A listing the store can sell, or the reason it cannot.
std::string Refusal(const Json& listing) {
    if (!listing.is_object()) {
        return "it is not an object";
    }
    if (Text(listing, "id").empty()) {
        return "it has no id";
    }
    if (Text(listing, "title").empty()) {
        return "it has no title";
    }
    const auto price = listing.find("price");
    // The order matters: the type is checked before get<double>, which throws on a value such as
    // "4.99" in quotes. A price of 0 passes.
    if (price == listing.end() || !price->is_number() || !std::isfinite(price->get<double>())) {
        return "its price is not a number";
    }
    if (price->get<double>() < 0.0) {
        return "its price is negative";
    }
    return {};
}

} // namespace

StoreCatalogue StoreCatalogue::Parse(std::string_view text) {
    Json document;
    try {
        document = Engine2D::ParseBoundedJson(text, MAX_BYTES, MAX_DEPTH, "the products file");
    } catch (const Engine2D::BoundedJsonError& error) {
        // Translated so that callers have one exception type to catch, whatever made the file
        // unusable.
        throw StoreCatalogueError(error.what());
    }
    if (!document.is_object()) {
        throw StoreCatalogueError("the products file is not a JSON object");
    }
    const auto currency = document.find("currency");
    if (currency == document.end() || !currency->is_object() || Text(*currency, "code").empty()) {
        throw StoreCatalogueError("the products file names no currency code");
    }
    const auto listings = document.find("products");
    if (listings == document.end() || !listings->is_array()) {
        throw StoreCatalogueError("the products file has no list of products");
    }
    StoreCatalogue catalogue;
    catalogue._currencyCode = Text(*currency, "code");
    catalogue._currencySymbol = Text(*currency, "symbol");
    // A member of the wrong type is ignored, as a bad "decimals" is: the file's listings still serve.
    const auto after = currency->find("symbol_after");
    catalogue._symbolAfter = after != currency->end() && after->is_boolean() && after->get<bool>();
    const auto decimals = currency->find("decimals");
    // The range is tested on the JSON value before it is narrowed to 32 bits. Values such as 5, -1
    // or 2.0 are passed over and the default of 2 stays.
    if (decimals != currency->end() && decimals->is_number_integer() && *decimals >= 0 &&
        *decimals <= MAX_DECIMALS) {
        catalogue._decimals = decimals->get<std::int32_t>();
    }
    for (const Json& listing : *listings) {
        std::string refusal = Refusal(listing);
        // Only accepted listings count as taken, so the first valid one wins: if "gems" comes with
        // a price of -1 and then with 4.99, the second is sold.
        if (refusal.empty() && catalogue.Find(Text(listing, "id")) != nullptr) {
            refusal = "it is listed twice";
        }
        if (!refusal.empty()) {
            // The listing is cut to 120 characters to keep the log line short.
            Engine2D::Log::Warning("The store's products file lists a product it cannot sell (" + refusal +
                                   "): " + listing.dump().substr(0, 120));
            continue;
        }
        catalogue._products.push_back(
            {Text(listing, "id"), Text(listing, "title"), Text(listing, "description"), listing["price"]});
    }
    return catalogue;
}

StoreCatalogue StoreCatalogue::Load(const std::string& path) {
    if (path.empty()) {
        throw StoreCatalogueError("the store has no products file");
    }
    const auto text = Engine2D::ReadBoundedFile(path, MAX_BYTES);
    if (!text) {
        throw StoreCatalogueError("the products file \"" + path + "\" cannot be read");
    }
    return Parse(*text);
}

// The pointer refers into `_products`, so it is valid only as long as this catalogue lives
// unchanged.
const CatalogueProduct* StoreCatalogue::Find(std::string_view id) const {
    for (const auto& product : _products) {
        if (product.id == id) {
            return &product;
        }
    }
    return nullptr;
}

// With two decimals and "$", 4.99 gives "$4.99", or "4.99 $" when the symbol goes after. Without a
// symbol the code always follows the amount: 22000 with no decimals and VND gives "22000 VND".
std::string StoreCatalogue::PriceText(double price) const {
    const std::string amount = fmt::format("{:.{}f}", price, _decimals);
    if (_currencySymbol.empty()) {
        return amount + " " + _currencyCode;
    }
    return _symbolAfter ? amount + " " + _currencySymbol : _currencySymbol + amount;
}

} // namespace Native
