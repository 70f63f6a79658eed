// The purchase manager: store start-up, purchases, exactly-once grants and the listeners.
#include "Monetisation/IAPManager.h"

#include "Engine2D/BoundedJson.h"
#include "Engine2D/Log.h"
#include "Engine2D/WeakRef.h"
#include "Monetisation/PurchaseGrants.h"
#include "UI/Dialog/ShopDialogV2.h"

#include <exception>
#include <fmt/format.h>

namespace {

using Engine2D::Log;
using Engine2D::StoreProduct;
using Engine2D::StorePurchase;

// A receipt names its order and product; a few hundred bytes in practice.
constexpr std::size_t MAX_RECEIPT_BYTES = 4096;
// The two names read below sit at the top level of the receipt, so this leaves room for a little
// nesting beside them.
constexpr int MAX_RECEIPT_DEPTH = 4;

// True only when the receipt is a JSON object whose order and product both equal those of the
// purchase. Text that does not parse, or a field of the wrong type, throws and counts as no match.
bool ReceiptNames(const StorePurchase& purchase) {
    try {
        const auto receipt =
            Engine2D::ParseBoundedJson(purchase.receipt, MAX_RECEIPT_BYTES, MAX_RECEIPT_DEPTH, "the receipt");
        return receipt.is_object() && receipt.value("order_id", std::string()) == purchase.orderId &&
               receipt.value("product_id", std::string()) == purchase.productId;
    } catch (const std::exception&) {
        return false;
    }
}

// What the listeners hear of a product the store's listing lacks: its id alone.
StoreProduct Unlisted(const std::string& id) {
    StoreProduct product;
    product.id = id;
    product.storeSpecificId = id;
    return product;
}

// Calls each callback with the same arguments. Because the loop runs over a copy, one unregistered
// during the run is still called this time, and one registered during it waits for the next run.
template <class Callbacks, class... Args>
void CallEach(const Callbacks& callbacks, const char* what, const Args&... args) {
    // A copy: a callback may unregister itself or another while they run.
    const Callbacks copy = callbacks;
    for (const auto& [id, callback] : copy) {
        // The try sits inside the loop so that one failing callback does not keep the rest from
        // hearing the result.
        try {
            callback(args...);
        } catch (const std::exception& error) {
            Log::Error(fmt::format("IAPManager: a {} callback failed: {}", what, error.what()));
        }
    }
}

} // namespace

void IAPManager::InitializePurchasing(InitCallback callback) {
    // Registered before the state is looked at, so the callback hears the result in each case: at
    // once when the store is up, or later when a start is already under way.
    RegisterInitCallback(std::move(callback));
    if (IsInitialized()) {
        CallInitCallbacks(true);
        return;
    }
    if (_starting) {
        Log::Info("InitializePurchasing: the store is starting already");
        return;
    }
    std::vector<std::string> consumables(ShopDialogV2::coinPackIDs.begin(), ShopDialogV2::coinPackIDs.end());
    // Set before Initialize is called, so OnInitialized finds the service here even if the store
    // answers inside that call.
    _starting = Engine2D::IPurchaseService::Current();
    _starting->Initialize(consumables, Listener());
}

bool IAPManager::IsInitialized() {
    return storeController != nullptr && storeExtensionProvider != nullptr;
}

// The events hold a weak reference instead of the manager itself, so one that arrives after the
// manager has gone is dropped.
Engine2D::PurchaseServiceEvents IAPManager::Listener() {
    const Engine2D::WeakRef<IAPManager> self(this);
    Engine2D::PurchaseServiceEvents events;
    events.initialized = [self] {
        if (auto* manager = self.Get()) {
            manager->OnInitialized();
        }
    };
    events.initializeFailed = [self](const std::string& reason) {
        if (auto* manager = self.Get()) {
            manager->OnInitializeFailed(reason);
        }
    };
    events.purchaseCompleted = [self](const StorePurchase& purchase) {
        if (auto* manager = self.Get()) {
            manager->ProcessPurchase(purchase);
        }
    };
    events.purchaseFailed = [self](const std::string& id, Engine2D::PurchaseFailureReason reason,
                                   const std::string& message) {
        if (auto* manager = self.Get()) {
            manager->OnPurchaseFailed(id, reason, message);
        }
    };
    events.purchaseDeferred = [self](const std::string& id) {
        if (auto* manager = self.Get()) {
            manager->OnPurchaseDeferred(id);
        }
    };
    return events;
}

void IAPManager::OnInitialized() {
    // The service that was started becomes the controller; the current one is taken only when
    // OnInitialized runs without a start from InitializePurchasing. Both handles must be set
    // before the callbacks run, since IsInitialized tests both.
    storeController = _starting ? _starting : Engine2D::IPurchaseService::Current();
    storeExtensionProvider = storeController;
    _starting.reset();
    for (const auto& product : storeController->Products()) {
        Log::Info("Title:" + product.localizedTitle);
        Log::Info("Des:" + product.localizedDescription);
        Log::Info("Price:" + product.localizedPriceString);
    }
    CallInitCallbacks(true);
}

void IAPManager::OnInitializeFailed(const std::string& reason) {
    Log::Warning("OnInitializeFailed: " + reason);
    // Clearing this lets a later InitializePurchasing try again; otherwise it would go on
    // reporting a start in progress. The init callbacks stay registered and hear the next result
    // too.
    _starting.reset();
    CallInitCallbacks(false);
}

void IAPManager::BuyProductID(const std::string& productId) {
    if (!IsInitialized()) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        return;
    }
    const auto product = GetProduct(productId);
    if (!product || !product->availableToPurchase) {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for "
                  "purchase");
        return;
    }
    if (_purchasing) {
        Log::Info(fmt::format("BuyProductID: FAIL. A purchase is already under way: '{}'", *_purchasing));
        return;
    }
    Log::Info(fmt::format("Purchasing product asychronously: '{}'", product->id));
    // Set before Purchase, because the store may answer inside the call. Set afterwards, it would
    // stay filled once the purchase was over and block further ones.
    _purchasing = productId;
    storeController->Purchase(productId);
}

// Runs for purchases asked for through BuyProductID and for those the store delivers unasked, such
// as an order left open earlier. The order is fixed: refuse what cannot be verified, acknowledge
// what was granted before, and only then grant.
void IAPManager::ProcessPurchase(const StorePurchase& purchase) {
    // Remembered before the reset below, since the refusal branch still needs to know whether
    // someone is waiting for this purchase.
    const bool awaited = _purchasing == purchase.productId;
    if (awaited) {
        _purchasing.reset();
    }
    const auto product = GetProduct(purchase.productId).value_or(Unlisted(purchase.productId));
    if (const std::string refusal = Refusal(purchase); !refusal.empty()) {
        Log::Error(fmt::format("ProcessPurchase: FAIL. {}; nothing is granted and the purchase stays open at "
                               "the store",
                               refusal));
        // Listeners hear of a refusal only for the purchase under way; an order delivered unasked
        // is just logged.
        if (awaited) {
            CallPurchaseCallbacks(false, product);
        }
        return;
    }
    // This is what keeps a repeated delivery from paying twice: if the app stopped after the grant
    // was stored but before the acknowledgement, the order ends here when it returns.
    if (Dominoes::PurchaseGrants::IsGranted(purchase.orderId)) {
        Log::Info(fmt::format("ProcessPurchase: order '{}' of '{}' was granted before; acknowledging it only",
                              purchase.orderId, purchase.productId));
        storeController->Acknowledge(purchase.orderId);
        return;
    }
    // The dereference relies on Refusal, which has already turned away products without a chip
    // amount.
    Grant(purchase, product, *ShopDialogV2::ChipsGranted(purchase.productId));
}

void IAPManager::Grant(const StorePurchase& purchase, const StoreProduct& product, std::int32_t chips) {
    try {
        // Stored before anyone is told. If storing throws, the method leaves without
        // acknowledging, so the order is still open for another attempt.
        Dominoes::PurchaseGrants::Grant(purchase.orderId, chips);
    } catch (const std::exception& error) {
        Log::Error(fmt::format("ProcessPurchase: FAIL. The grant of order '{}' could not be stored ({}); the "
                               "purchase stays open at the store and comes again at the next start",
                               purchase.orderId, error.what()));
        return;
    }
    Log::Info(fmt::format("ProcessPurchase: PASS. Product: '{}'", purchase.productId));
    // With no purchase listener registered, the shop's static report takes over, so a purchase
    // that completes while no shop is open is still announced.
    if (onPurchaseDelegates.empty()) {
        Log::Info(fmt::format("ProcessPurchase: no shop is open; order '{}' granted {} chips",
                              purchase.orderId, chips));
        ShopDialogV2::ReportPurchase(true, product, chips);
    } else {
        CallPurchaseCallbacks(true, product);
    }
    // Comes last, after the grant is stored: acknowledging first could lose the chips if the app
    // stopped in between.
    storeController->Acknowledge(purchase.orderId);
}

// The checks run in order and the first that fails gives the reason. ProcessPurchase depends on
// two of them: a set storeController for Acknowledge, and a known chip amount for Grant.
std::string IAPManager::Refusal(const StorePurchase& purchase) const {
    if (!storeController) {
        return "the store is not initialised";
    }
    if (!Dominoes::PurchaseGrants::IsValidOrderId(purchase.orderId)) {
        // Product ids from the store are cut to 80 characters in these messages, so an overlong
        // one cannot flood the log.
        return fmt::format("The store sent a malformed order id for '{}'", purchase.productId.substr(0, 80));
    }
    if (!ShopDialogV2::ChipsGranted(purchase.productId)) {
        return fmt::format("The store sent order '{}' of an unknown product '{}'", purchase.orderId,
                           purchase.productId.substr(0, 80));
    }
    if (!ReceiptNames(purchase)) {
        return fmt::format("The receipt of order '{}' is malformed", purchase.orderId);
    }
    return {};
}

void IAPManager::OnPurchaseFailed(const std::string& productId, Engine2D::PurchaseFailureReason reason,
                                  const std::string& message) {
    const auto product = GetProduct(productId);
    Log::Info(fmt::format("OnPurchaseFailed: FAIL. Product: '{}', PurchaseFailureReason: {}",
                          product ? product->storeSpecificId : productId, Engine2D::ToString(reason)));
    if (!message.empty()) {
        Log::Info("OnPurchaseFailed: " + message);
    }
    // Cleared before the callbacks run, so a listener may start a new purchase from inside its
    // callback. A failure of another product leaves the purchase under way untouched.
    if (_purchasing == productId) {
        _purchasing.reset();
    }
    if (!product) {
        Log::Warning(fmt::format("OnPurchaseFailed: the store named a product it does not sell: '{}'",
                                 productId.substr(0, 80)));
        return;
    }
    CallPurchaseCallbacks(false, *product);
}

void IAPManager::OnPurchaseDeferred(const std::string& productId) {
    Log::Info(fmt::format("OnPurchaseDeferred: Product: '{}' waits for its payment; it is granted once the "
                          "store completes it",
                          productId.substr(0, 80)));
    // A deferred purchase no longer blocks BuyProductID. When it completes later it comes through
    // ProcessPurchase like an order delivered unasked.
    if (_purchasing == productId) {
        _purchasing.reset();
    }
}

template <class Callback>
IAPManager::CallbackId IAPManager::Add(std::map<CallbackId, Callback>& callbacks, Callback callback) {
    if (!callback) {
        return 0;
    }
    callbacks.emplace(_nextCallbackId, std::move(callback));
    // Both callback maps draw from this one counter, so an id belongs to at most one of them, and
    // passing it to the wrong Unregister method removes nothing.
    return _nextCallbackId++;
}

IAPManager::CallbackId IAPManager::RegisterInitCallback(InitCallback callback) {
    return Add(onInitDelegates, std::move(callback));
}

void IAPManager::UnregisterInitCallback(CallbackId id) {
    onInitDelegates.erase(id);
}

IAPManager::CallbackId IAPManager::RegisterPurchase(PurchaseCallback callback) {
    return Add(onPurchaseDelegates, std::move(callback));
}

void IAPManager::UnregisterPurchase(CallbackId id) {
    onPurchaseDelegates.erase(id);
}

std::optional<std::vector<StoreProduct>> IAPManager::GetProducts() const {
    if (!IsInitialized()) {
        return std::nullopt;
    }
    return storeController->Products();
}

// Compares the game's product id, not storeSpecificId. The result is a copy, and none means either
// that the store is not up or that it does not list the id.
std::optional<StoreProduct> IAPManager::GetProduct(std::string_view id) const {
    const auto products = GetProducts();
    if (!products) {
        return std::nullopt;
    }
    for (const auto& product : *products) {
        if (product.id == id) {
            return product;
        }
    }
    return std::nullopt;
}

Track::ReasonIAP IAPManager::GetReasonByProductId(std::string_view id) {
    const auto& ids = ShopDialogV2::coinPackIDs;
    constexpr Track::ReasonIAP reasons[] = {
        Track::ReasonIAP::buy_hard_currency_pack_1, Track::ReasonIAP::buy_hard_currency_pack_2,
        Track::ReasonIAP::buy_hard_currency_pack_3, Track::ReasonIAP::buy_hard_currency_pack_4};
    // Packs and reasons are paired by position, so the third id in coinPackIDs gives
    // buy_hard_currency_pack_3. Adding a pack without a reason fails to compile; reordering the
    // ids silently changes the pairing.
    static_assert(std::size(reasons) == ShopDialogV2::coinPackIDs.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == id) {
            return reasons[i];
        }
    }
    return Track::ReasonIAP::not_set;
}

void IAPManager::CallInitCallbacks(bool success) {
    CallEach(onInitDelegates, "init", success);
}

void IAPManager::CallPurchaseCallbacks(bool success, const StoreProduct& product) {
    CallEach(onPurchaseDelegates, "purchase", success, product);
}

void IAPManager::OnDestroy() {
    // The handles are static and would outlive the instance, leaving IsInitialized true for a
    // manager that has not started its store.
    storeController.reset();
    storeExtensionProvider.reset();
    Singleton<IAPManager>::OnDestroy();
}
