// The current purchase service, and the one of a device without a store.
#include "Engine2D/Purchasing/IPurchaseService.h"

#include <mutex>

namespace Engine2D {
namespace {

// A build or a test without a store: initialisation fails at once, so the shop shows no prices.
class NoPurchaseService final : public IPurchaseService {
public:
    void Initialize(const std::vector<std::string>& /*consumableIds*/,
                    PurchaseServiceEvents events) override {
        _events = std::move(events);
        if (_events.initializeFailed) {
            _events.initializeFailed(NO_STORE);
        }
    }
    std::vector<StoreProduct> Products() const override { return {}; }
    void Purchase(const std::string& productId) override {
        if (_events.purchaseFailed) {
            _events.purchaseFailed(productId, PurchaseFailureReason::PurchasingUnavailable, NO_STORE);
        }
    }
    void Acknowledge(const std::string& /*orderId*/) override {}

private:
    static constexpr const char* NO_STORE = "there is no store on this device";
    PurchaseServiceEvents _events;
};

std::mutex& CurrentServiceMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<IPurchaseService>& CurrentService() {
    static std::shared_ptr<IPurchaseService> service = std::make_shared<NoPurchaseService>();
    return service;
}

} // namespace

std::shared_ptr<IPurchaseService> IPurchaseService::Current() {
    std::lock_guard lock(CurrentServiceMutex());
    return CurrentService();
}

void IPurchaseService::SetCurrent(std::shared_ptr<IPurchaseService> service) {
    std::lock_guard lock(CurrentServiceMutex());
    CurrentService() = service ? std::move(service) : std::make_shared<NoPurchaseService>();
}

} // namespace Engine2D
