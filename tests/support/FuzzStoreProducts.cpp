// The fuzz bodies of the desktop store's files: its products and its open purchases.
#include "Native/Store/StoreCatalogue.h"
#include "Native/Store/StorePurchaseFile.h"
#include "support/FuzzTargets.h"

#include <cmath>
#include <fstream>
#include <set>
#include <unistd.h>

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

// A folder of this process's own for the purchases file, made once: a folder made and removed per input
// is what such a run would wait on.
const std::filesystem::path& PurchasesFolder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("dominoes-fuzz-purchases-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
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

Finding StorePurchases(Input input) {
    const auto path = PurchasesFolder() / Native::StorePurchaseFile::FILE_NAME;
    const std::filesystem::path aside = path.string() + ".corrupt-1";
    std::filesystem::remove(path);
    std::filesystem::remove(aside);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(input.data()), static_cast<std::streamsize>(input.size()));
    try {
        const auto purchases = Native::StorePurchaseFile(path).Load();
        for (const auto& open : purchases) {
            if (open.purchase.orderId.empty() || open.purchase.productId.empty()) {
                return std::string("a purchase without an order or a product was kept");
            }
        }
        // A file the store cannot read is kept aside for the player, never lost.
        if (!std::filesystem::exists(path) && !std::filesystem::exists(aside)) {
            return std::string("the purchases file is gone");
        }
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string("reading the purchases file threw: ") + e.what();
    }
}

} // namespace TestSupport::Fuzz
