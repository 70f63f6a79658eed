// A purchase service whose every answer the test gives: it records what the game asked (configured ids,
// purchases, acknowledgements) and delivers the events the test scripts, at once. Installed as the
// current service for its lifetime.
#pragma once

#include "Engine2D/Purchasing/IPurchaseService.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace TestSupport {

class ScriptedPurchaseService final : public Engine2D::IPurchaseService {
public:
    // The four chip packs with their titles and dollar prices.
    static std::vector<Engine2D::StoreProduct> ChipPacks() {
        const std::pair<const char*, const char*> packs[] = {
            {"com.marovell.domino.coin_pack_1", "Starter chips"},
            {"com.marovell.domino.coin_pack_2", "Bag of chips"},
            {"com.marovell.domino.coin_pack_3", "Box of chips"},
            {"com.marovell.domino.coin_pack_5", "Chest of chips"}};
        std::vector<Engine2D::StoreProduct> products;
        double price = 0.99;
        for (const auto& [id, title] : packs) {
            Engine2D::StoreProduct product;
            product.id = id;
            product.storeSpecificId = std::string("store.") + id;
            product.localizedTitle = title;
            product.localizedPrice = price;
            product.localizedPriceString = fmt::format("${:.2f}", price);
            product.isoCurrencyCode = "USD";
            product.availableToPurchase = true;
            products.push_back(product);
            price += 4.0;
        }
        return products;
    }
    // A well-formed completed purchase of `productId` under `orderId`.
    static Engine2D::StorePurchase Paid(const std::string& productId, const std::string& orderId) {
        return {orderId, productId, nlohmann::json{{"order_id", orderId}, {"product_id", productId}}.dump()};
    }

    void Initialize(const std::vector<std::string>& consumableIds,
                    Engine2D::PurchaseServiceEvents given) override {
        configured.push_back(consumableIds);
        events = std::move(given);
    }
    std::vector<Engine2D::StoreProduct> Products() const override {
        return initialized ? products : std::vector<Engine2D::StoreProduct>{};
    }
    void Purchase(const std::string& productId) override { purchases.push_back(productId); }
    void Acknowledge(const std::string& orderId) override { acknowledged.push_back(orderId); }

    void SucceedInitialization() {
        initialized = true;
        events.initialized();
    }
    void FailInitialization() { events.initializeFailed("scripted failure"); }
    void Complete(const Engine2D::StorePurchase& purchase) { events.purchaseCompleted(purchase); }
    void Fail(const std::string& productId, Engine2D::PurchaseFailureReason reason) {
        events.purchaseFailed(productId, reason, "scripted");
    }

    std::vector<Engine2D::StoreProduct> products = ChipPacks();
    bool initialized = false;
    Engine2D::PurchaseServiceEvents events;
    std::vector<std::vector<std::string>> configured;
    std::vector<std::string> purchases;
    std::vector<std::string> acknowledged;
};

// Installs a scripted service as the current one and puts the previous one back.
class ScopedScriptedStore {
public:
    ScopedScriptedStore() : _previous(Engine2D::IPurchaseService::Current()) {
        Engine2D::IPurchaseService::SetCurrent(service);
    }
    ~ScopedScriptedStore() { Engine2D::IPurchaseService::SetCurrent(_previous); }
    ScopedScriptedStore(const ScopedScriptedStore&) = delete;
    ScopedScriptedStore& operator=(const ScopedScriptedStore&) = delete;

    ScriptedPurchaseService* operator->() const { return service.get(); }
    std::shared_ptr<ScriptedPurchaseService> service = std::make_shared<ScriptedPurchaseService>();

private:
    std::shared_ptr<Engine2D::IPurchaseService> _previous;
};

} // namespace TestSupport
