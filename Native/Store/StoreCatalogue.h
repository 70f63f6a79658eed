// The desktop store's products file: what it sells, under which titles, at which prices and in which
// currency. A store reads it when it starts, as a phone's store fetches its listings.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Native {

// The file as a whole cannot be used; the message says why, for the log.
class StoreCatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct CatalogueProduct {
    std::string id;
    std::string title;
    std::string description;
    double price = 0.0;
};

class StoreCatalogue {
public:
    // Far beyond a few products' listing; a larger file is not one.
    static constexpr std::size_t MAX_BYTES = 64 * 1024;
    static constexpr int MAX_DEPTH = 8;

    // Throws StoreCatalogueError for a file that is not a catalogue (not JSON, too big or deep, no
    // currency or product list). A listing that is wrong (no id or title, a price that is not a number of
    // at least 0, an id listed twice) is left out with a warning naming it.
    static StoreCatalogue Parse(std::string_view text);
    // Reads and parses the file; throws StoreCatalogueError when it is missing or unreadable, too.
    static StoreCatalogue Load(const std::string& path);

    const std::string& CurrencyCode() const { return _currencyCode; }
    const std::vector<CatalogueProduct>& Products() const { return _products; }
    // Null when it lists no such product.
    const CatalogueProduct* Find(std::string_view id) const;
    // The price as the player reads it: "$4.99", "22.000 VND"...
    std::string PriceText(double price) const;

private:
    std::string _currencyCode;
    std::string _currencySymbol;
    bool _symbolAfter = false;
    std::int32_t _decimals = 2;
    std::vector<CatalogueProduct> _products;
};

} // namespace Native
