// The desktop store: listings, the sheet, outcomes and the record of open purchases.
#include "Native/Store/DesktopStore.h"

#include "Engine2D/Log.h"

#include <algorithm>
#include <chrono>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <random>

namespace Native {
namespace {

using Engine2D::PurchaseFailureReason;
using Engine2D::StoreProduct;
using Engine2D::StorePurchase;

// Sells what the products file and the configured ids have in common, and ends each purchase as
// the settings say. Public calls decide under `_lock` and leave the slower work to jobs on
// `_timeline`, which report through Tell on the main thread. A purchase goes from Purchase through
// StartPurchase to Complete, Refuse or Defer, and occupies `_purchasing` until one of them clears
// it. Completed and deferred purchases stay in `_open`, mirrored in the file by SaveRecord, until
// Acknowledge removes them. Initialize comes first: until its job has succeeded, purchases are
// refused.
constexpr const char* STORE_NAME = "DesktopStore";

// Unique across runs and processes: a purchase's order must never be taken for another's.
std::string NewOrderId() {
    // Two 32-bit draws make one 64-bit number, padded to 16 hexadecimal digits: 1 and 2 give
    // "DSK-0000000100000002".
    std::random_device device;
    const std::uint64_t high = device();
    const std::uint64_t low = device();
    return fmt::format("DSK-{:016x}", (high << 32U) ^ low);
}

// The receipt is a JSON text holding the order, the product and the time in whole seconds since
// the epoch. It is made once per order and then stored, so a purchase delivered again carries the
// same receipt.
std::string Receipt(const std::string& orderId, const std::string& productId) {
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    return nlohmann::json{
        {"store", STORE_NAME}, {"order_id", orderId}, {"product_id", productId}, {"purchase_time", now}}
        .dump();
}

// The store has no separate identifiers of its own, so the listing's id serves as both `id` and
// `storeSpecificId`.
StoreProduct Listed(const CatalogueProduct& listing, const StoreCatalogue& catalogue) {
    StoreProduct product;
    product.id = listing.id;
    product.storeSpecificId = listing.id;
    product.localizedTitle = listing.title;
    product.localizedDescription = listing.description;
    product.localizedPrice = listing.price;
    product.localizedPriceString = catalogue.PriceText(listing.price);
    product.isoCurrencyCode = catalogue.CurrencyCode();
    product.availableToPurchase = true;
    return product;
}

// The configured products the file lists, in configured order; each mismatch named in the log.
std::vector<StoreProduct> Sellable(const std::vector<std::string>& ids, const StoreCatalogue& catalogue) {
    std::vector<StoreProduct> products;
    for (const auto& id : ids) {
        if (const auto* listing = catalogue.Find(id)) {
            products.push_back(Listed(*listing, catalogue));
        } else {
            Engine2D::Log::Warning("Desktop store: the products file does not list '" + id +
                                   "'; it is not for sale");
        }
    }
    // This second pass only warns; it adds nothing to `products`.
    for (const auto& listing : catalogue.Products()) {
        if (std::find(ids.begin(), ids.end(), listing.id) == ids.end()) {
            Engine2D::Log::Warning("Desktop store: the products file lists '" + listing.id +
                                   "', which the game did not configure; it is not for sale");
        }
    }
    return products;
}

// Every event answerable, so the store never calls an empty one.
Engine2D::PurchaseServiceEvents Answerable(Engine2D::PurchaseServiceEvents events) {
    if (!events.initialized) {
        events.initialized = [] {};
    }
    if (!events.initializeFailed) {
        events.initializeFailed = [](const std::string&) {};
    }
    if (!events.purchaseCompleted) {
        events.purchaseCompleted = [](const StorePurchase&) {};
    }
    if (!events.purchaseFailed) {
        events.purchaseFailed = [](const std::string&, PurchaseFailureReason, const std::string&) {};
    }
    if (!events.purchaseDeferred) {
        events.purchaseDeferred = [](const std::string&) {};
    }
    return events;
}

} // namespace

// The events are copied under the lock but called without it, so a listener may call straight back
// into the store. `_lock` is not recursive, so callers must have released it before they come
// here. The posted task holds copies and no pointer to the store. It uses the events as they were
// when Tell was called, even if Initialize replaces them before it runs.
template <class Call>
void DesktopStore::Tell(Call call) {
    Engine2D::PurchaseServiceEvents events;
    {
        std::lock_guard lock(_lock);
        events = _events;
    }
    _timeline->ToMainThread([events = std::move(events), call = std::move(call)] { call(events); });
}

DesktopStore::DesktopStore(std::string productsPath, StorePurchaseFile purchases,
                           DesktopStoreSettings settings, std::unique_ptr<StoreTimeline> timeline)
    : _productsPath(std::move(productsPath)), _file(std::move(purchases)), _settings(settings),
      _timeline(std::move(timeline)) {}

DesktopStore::~DesktopStore() {
    // The thread first, so no job runs against what follows; a sheet still up can no longer be answered.
    _timeline.reset();
    _sheet->Withdraw();
}

void DesktopStore::Initialize(const std::vector<std::string>& consumableIds,
                              Engine2D::PurchaseServiceEvents events) {
    double latency = 0.0;
    {
        std::lock_guard lock(_lock);
        _events = Answerable(std::move(events));
        latency = _settings.latency;
    }
    // `consumableIds` is captured by value because the caller's vector may be gone when the job
    // runs.
    _timeline->After(latency, [this, consumableIds] { Start(consumableIds); });
}

// Runs as a job for each Initialize, so the products file and the purchases file are read anew
// each time. A failure returns before any member is changed, which leaves an earlier listing in
// place.
void DesktopStore::Start(const std::vector<std::string>& consumableIds) {
    if (!Settings().initializeSucceeds) {
        Tell([](const auto& events) { events.initializeFailed("the store is not available"); });
        return;
    }
    std::vector<StoreProduct> products;
    try {
        products = Sellable(consumableIds, StoreCatalogue::Load(_productsPath));
    } catch (const StoreCatalogueError& error) {
        Engine2D::Log::Error(std::string("Desktop store: ") + error.what());
        Tell([reason = std::string(error.what())](const auto& events) { events.initializeFailed(reason); });
        return;
    }
    // Read before the lock is taken, so that Products and Purchase do not wait for the disk.
    auto open = _file.Load();
    {
        // All three change together and before the event goes out: a listener that hears
        // `initialized` can ask for Products or start a Purchase at once.
        std::lock_guard lock(_lock);
        _products = std::move(products);
        _initialized = true;
        _open = std::move(open);
    }
    Tell([](const auto& events) { events.initialized(); });
    // Comes after `initialized` is posted, so that the game is told the store is ready before old
    // purchases are handed to it.
    DeliverOpenPurchases();
}

// What waited for its payment is paid now; then every open purchase goes to the game again.
void DesktopStore::DeliverOpenPurchases() {
    std::vector<OpenPurchase> open;
    bool paidNow = false;
    {
        std::lock_guard lock(_lock);
        for (auto& purchase : _open) {
            // Remembers whether any entry changed, so the file is rewritten only then: one
            // deferred entry among three causes one save, three completed ones cause none.
            paidNow = paidNow || purchase.deferred;
            purchase.deferred = false;
        }
        open = _open;
    }
    if (paidNow) {
        SaveRecord();
    }
    for (const auto& purchase : open) {
        Tell([purchase = purchase.purchase](const auto& events) { events.purchaseCompleted(purchase); });
    }
}

std::vector<StoreProduct> DesktopStore::Products() const {
    std::lock_guard lock(_lock);
    return _products;
}

// Checks and claims `_purchasing` under a single lock, so two calls at the same moment cannot both
// start. The answer comes later as an event, for refusals too.
void DesktopStore::Purchase(const std::string& productId) {
    std::optional<StoreProduct> product;
    std::optional<PurchaseFailureReason> refusal;
    DesktopStoreSettings settings;
    {
        std::lock_guard lock(_lock);
        const auto listed = std::find_if(_products.begin(), _products.end(),
                                         [&](const StoreProduct& p) { return p.id == productId; });
        // Tested first: before the store has started `_products` is empty, and an ordinary product
        // would otherwise be reported as unavailable.
        if (!_initialized) {
            refusal = PurchaseFailureReason::PurchasingUnavailable;
        } else if (listed == _products.end()) {
            refusal = PurchaseFailureReason::ProductUnavailable;
        } else if (_purchasing) {
            refusal = PurchaseFailureReason::ExistingPurchasePending;
        } else {
            _purchasing = productId;
            // Product and settings are copied out, since Start or SetSettings may replace the
            // members once the lock is released. A purchase under way thus keeps the outcome and
            // latency it began with.
            product = *listed;
        }
        settings = _settings;
    }
    if (refusal) {
        // Goes to Tell directly and not through Refuse, which would clear `_purchasing` and so
        // release the other purchase that may be under way.
        _timeline->After(0.0, [this, productId, reason = *refusal] {
            Tell([productId, reason](const auto& events) {
                events.purchaseFailed(productId, reason, "the store cannot start this purchase");
            });
        });
        return;
    }
    StartPurchase(*product, settings);
}

// Each outcome has to end in Complete, Refuse or Defer. A new one that does not would leave
// `_purchasing` set, and later purchases would be refused as already pending.
void DesktopStore::StartPurchase(const StoreProduct& product, const DesktopStoreSettings& settings) {
    const std::string id = product.id;
    switch (settings.outcome) {
    case PurchaseOutcome::Player:
        AskThePlayer(product, settings.latency);
        return;
    case PurchaseOutcome::Approve:
        _timeline->After(settings.latency, [this, id] { Complete(id); });
        return;
    case PurchaseOutcome::Decline:
        _timeline->After(settings.latency, [this, id] {
            Refuse(id, PurchaseFailureReason::UserCancelled, "the player declined the purchase");
        });
        return;
    case PurchaseOutcome::Fail:
        _timeline->After(settings.latency, [this, id, reason = settings.failureReason] {
            Refuse(id, reason, "the store refused the purchase");
        });
        return;
    case PurchaseOutcome::Pending:
        _timeline->After(settings.latency, [this, id] { Defer(id); });
        return;
    }
}

// The latency is applied twice, before the sheet opens and after the answer: at 0.5 the player's
// own time is extended by about one second. `_purchasing` stays set throughout, so no second
// purchase can start while the sheet is up.
void DesktopStore::AskThePlayer(const StoreProduct& product, double latency) {
    SheetRequest request{product.localizedTitle, product.localizedDescription, product.localizedPriceString};
    _timeline->After(latency, [this, request = std::move(request), id = product.id, latency] {
        _sheet->Open(request, [this, id, latency](bool buy) {
            // The answer is passed back to the timeline, so Complete and its save run there and
            // not on the thread that answered the sheet.
            _timeline->After(latency, [this, id, buy] {
                if (buy) {
                    Complete(id);
                } else {
                    Refuse(id, PurchaseFailureReason::UserCancelled,
                           "the player cancelled on the store's sheet");
                }
            });
        });
    });
}

// Records first and tells afterwards: if the program stops in between, the purchase is in the file
// and is delivered at the next start.
void DesktopStore::Complete(const std::string& productId) {
    const std::string orderId = NewOrderId();
    const StorePurchase purchase{orderId, productId, Receipt(orderId, productId)};
    {
        std::lock_guard lock(_lock);
        _open.push_back({purchase, false});
    }
    if (!SaveRecord()) {
        // A store that cannot record a charge does not make it.
        {
            std::lock_guard lock(_lock);
            // Taken out again, or the next successful save would record a purchase that was
            // reported as failed. Refuse then clears `_purchasing`.
            std::erase_if(_open, [&](const OpenPurchase& open) { return open.purchase.orderId == orderId; });
        }
        Refuse(productId, PurchaseFailureReason::Unknown, "the store could not record the purchase");
        return;
    }
    {
        std::lock_guard lock(_lock);
        _purchasing.reset();
    }
    Tell([purchase](const auto& events) { events.purchaseCompleted(purchase); });
}

// The flag `true` marks the purchase as unpaid; DeliverOpenPurchases turns it into a completed one
// at the next start. `_purchasing` is cleared here, so the player can buy something else while the
// payment waits.
void DesktopStore::Defer(const std::string& productId) {
    const std::string orderId = NewOrderId();
    {
        std::lock_guard lock(_lock);
        _open.push_back({{orderId, productId, Receipt(orderId, productId)}, true});
        _purchasing.reset();
    }
    // Unrecorded, a waiting payment is simply never taken: nothing is charged for it.
    SaveRecord();
    Tell([productId](const auto& events) { events.purchaseDeferred(productId); });
}

void DesktopStore::Refuse(const std::string& productId, PurchaseFailureReason reason,
                          const std::string& message) {
    {
        std::lock_guard lock(_lock);
        _purchasing.reset();
    }
    Tell([productId, reason, message](const auto& events) {
        events.purchaseFailed(productId, reason, message);
    });
}

// Removal is a job so that its save takes its turn with the others. Acknowledging an order twice
// does no harm: the second finds nothing, warns and leaves the file alone.
void DesktopStore::Acknowledge(const std::string& orderId) {
    _timeline->After(0.0, [this, orderId] {
        bool found = false;
        {
            std::lock_guard lock(_lock);
            found = std::erase_if(_open, [&](const OpenPurchase& open) {
                        return open.purchase.orderId == orderId;
                    }) > 0;
        }
        if (!found) {
            Engine2D::Log::Warning("Desktop store: order '" + orderId +
                                   "' is not open; nothing to acknowledge");
            return;
        }
        SaveRecord();
    });
}

// The list is copied under the lock and written without it, so a slow disk does not block the
// game's calls. Callers must not hold `_lock`. With no file configured the save does nothing and
// counts as a success.
bool DesktopStore::SaveRecord() {
    std::vector<OpenPurchase> open;
    {
        std::lock_guard lock(_lock);
        open = _open;
    }
    // Every save runs where the store works, one after the other, so the last one written is the newest.
    try {
        _file.Save(open);
        return true;
    } catch (const std::runtime_error& error) {
        Engine2D::Log::Error(std::string("Desktop store: ") + error.what());
        return false;
    }
}

DesktopStoreSettings DesktopStore::Settings() const {
    std::lock_guard lock(_lock);
    return _settings;
}

void DesktopStore::SetSettings(const DesktopStoreSettings& settings) {
    std::lock_guard lock(_lock);
    _settings = settings;
}

std::vector<OpenPurchase> DesktopStore::OpenPurchases() const {
    std::lock_guard lock(_lock);
    return _open;
}

} // namespace Native
