// The purchase manager: the one scene-surviving front of the store's purchase service. It registers the
// chip packs, starts purchases, grants every completed purchase exactly once (the grant and its order
// stored together, the store told only after), and tells the listeners registered at that moment.
#pragma once

#include "Data/Singleton.h"
#include "Engine2D/Purchasing/IPurchaseService.h"
#include "Monetisation/Track.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class IAPManager : public Singleton<IAPManager> {
public:
    using InitCallback = std::function<void(bool success)>;
    using PurchaseCallback = std::function<void(bool success, const Engine2D::StoreProduct& product)>;
    // What Register* hands back, for Unregister*; 0 is never one.
    using CallbackId = std::uint64_t;

    // Adds `callback` (when given) to the init callbacks; then starts the store with every chip pack as a
    // consumable, or, when it has started already, calls every init callback with true at once.
    void InitializePurchasing(InitCallback callback = {});
    // Both store handles are set.
    static bool IsInitialized();
    // Logs and does nothing before initialisation, for a product the store does not sell, and while
    // another purchase is under way (a second tap on buy).
    void BuyProductID(const std::string& productId);

    // A none callback is ignored and gives 0.
    CallbackId RegisterInitCallback(InitCallback callback);
    void UnregisterInitCallback(CallbackId id);
    CallbackId RegisterPurchase(PurchaseCallback callback);
    void UnregisterPurchase(CallbackId id);

    // The store's products; none before initialisation.
    std::optional<std::vector<Engine2D::StoreProduct>> GetProducts() const;
    std::optional<Engine2D::StoreProduct> GetProduct(std::string_view id) const;
    static Track::ReasonIAP GetReasonByProductId(std::string_view id);

    // The store's events.
    void OnInitialized();
    void OnInitializeFailed(const std::string& reason);
    void ProcessPurchase(const Engine2D::StorePurchase& purchase);
    void OnPurchaseFailed(const std::string& productId, Engine2D::PurchaseFailureReason reason,
                          const std::string& message);
    void OnPurchaseDeferred(const std::string& productId);

    // Kept while the app runs, whichever scene is up; set when the store has initialised.
    static inline std::shared_ptr<Engine2D::IPurchaseService> storeController;
    static inline std::shared_ptr<Engine2D::IPurchaseService> storeExtensionProvider;
    // Run in registration order (ids grow).
    std::map<CallbackId, PurchaseCallback> onPurchaseDelegates;
    std::map<CallbackId, InitCallback> onInitDelegates;

protected:
    // The store's handles go with the instance: the next run of the app starts its store again.
    void OnDestroy() override;

private:
    Engine2D::PurchaseServiceEvents Listener();
    // Keeps `callback` under a new id; a none callback is not kept and gets 0.
    template <class Callback>
    CallbackId Add(std::map<CallbackId, Callback>& callbacks, Callback callback);
    void CallInitCallbacks(bool success);
    void CallPurchaseCallbacks(bool success, const Engine2D::StoreProduct& product);
    // The reason a completed purchase cannot be granted, or empty when it can.
    std::string Refusal(const Engine2D::StorePurchase& purchase) const;
    void Grant(const Engine2D::StorePurchase& purchase, const Engine2D::StoreProduct& product,
               std::int32_t chips);

    std::shared_ptr<Engine2D::IPurchaseService> _starting;
    std::optional<std::string> _purchasing;
    CallbackId _nextCallbackId = 1;
};
