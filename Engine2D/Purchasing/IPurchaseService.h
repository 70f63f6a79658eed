// The device store's in-app purchase service, for consumable products: configure them by id, initialise,
// read each product's localised title and price, start a purchase, hear of its completion or failure,
// and acknowledge a completed one once it is granted.
#pragma once

#include "Engine2D/Purchasing/PurchaseFailureReason.h"
#include "Engine2D/Purchasing/StoreProduct.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine2D {

// What the store tells the game, always on the main thread.
struct PurchaseServiceEvents {
    std::function<void()> initialized;
    std::function<void(const std::string& reason)> initializeFailed;
    // Also every purchase not yet acknowledged, again after each initialisation.
    std::function<void(const StorePurchase& purchase)> purchaseCompleted;
    std::function<void(const std::string& productId, PurchaseFailureReason reason,
                       const std::string& message)>
        purchaseFailed;
    // The payment waits (a parent's approval, a slow bank): the purchase completes later, perhaps in a
    // later run, through purchaseCompleted.
    std::function<void(const std::string& productId)> purchaseDeferred;
};

class IPurchaseService {
public:
    virtual ~IPurchaseService() = default;

    // Starts the store with these consumable products; `events` hear the outcome and every later purchase.
    virtual void Initialize(const std::vector<std::string>& consumableIds, PurchaseServiceEvents events) = 0;
    // The configured products the store sells, in configured order; empty until it has initialised.
    virtual std::vector<StoreProduct> Products() const = 0;
    // The outcome comes through the events.
    virtual void Purchase(const std::string& productId) = 0;
    // The game has granted the order; the store closes it and stops delivering it.
    virtual void Acknowledge(const std::string& orderId) = 0;

    // The service the game uses: one that never initialises until the program installs a store.
    static std::shared_ptr<IPurchaseService> Current();
    // Null puts back the one without a store.
    static void SetCurrent(std::shared_ptr<IPurchaseService> service);
};

} // namespace Engine2D
