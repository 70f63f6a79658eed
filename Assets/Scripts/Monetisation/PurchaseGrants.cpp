// Exactly-once grants of purchased chips.
#include "Monetisation/PurchaseGrants.h"

#include "Data/Prefs.h"
#include "Data/StoreKeys.h"
#include "Engine2D/KeyValueStore.h"

#include <algorithm>
#include <limits>

namespace Dominoes {

// Checks order ids and writes a purchase's chips together with its order to the key-value store.
// An order counts as granted as soon as its key exists, whatever number is stored there. Grant
// does not look for that key, so a caller asks IsValidOrderId and IsGranted first; a second Grant
// would add the chips again.
bool PurchaseGrants::IsValidOrderId(std::string_view orderId) {
    const auto allowed = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_' || c == ':' || c == '-';
    };
    return !orderId.empty() && orderId.size() <= MAX_ORDER_ID &&
           std::all_of(orderId.begin(), orderId.end(), allowed);
}

bool PurchaseGrants::IsGranted(std::string_view orderId) {
    return Engine2D::KeyValueStore::Current().Has(OrderKey(orderId));
}

std::int32_t PurchaseGrants::Grant(std::string_view orderId, std::int32_t chips) {
    auto& store = Engine2D::KeyValueStore::Current();
    // Summed in 64 bits so it cannot overflow before the clamp: 2147483600 + 100 is stored as
    // 2147483647.
    const std::int64_t sum = std::int64_t{Prefs::GetInt(Prefs::user_chip)} + chips;
    const auto balance = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    // The order keeps the full `chips`, even when the clamp cut what the balance gained.
    store.SetTogether({{std::string(Prefs::user_chip), balance}, {OrderKey(orderId), chips}});
    return balance;
}

std::string PurchaseGrants::OrderKey(std::string_view orderId) {
    return std::string(StoreKeys::iap_order_prefix) + std::string(orderId);
}

} // namespace Dominoes
