// Why the store did not complete a purchase.
#pragma once

#include <string_view>

namespace Engine2D {

enum class PurchaseFailureReason {
    // The store is not reachable or was never initialised.
    PurchasingUnavailable,
    // Another purchase is still open at the store.
    ExistingPurchasePending,
    // The store does not sell the product.
    ProductUnavailable,
    // The player closed the store's sheet without paying.
    UserCancelled,
    // The payment was refused.
    PaymentDeclined,
    Unknown,
};

constexpr std::string_view ToString(PurchaseFailureReason reason) {
    switch (reason) {
    case PurchaseFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case PurchaseFailureReason::ExistingPurchasePending:
        return "ExistingPurchasePending";
    case PurchaseFailureReason::ProductUnavailable:
        return "ProductUnavailable";
    case PurchaseFailureReason::UserCancelled:
        return "UserCancelled";
    case PurchaseFailureReason::PaymentDeclined:
        return "PaymentDeclined";
    case PurchaseFailureReason::Unknown:
        break;
    }
    return "Unknown";
}

} // namespace Engine2D
