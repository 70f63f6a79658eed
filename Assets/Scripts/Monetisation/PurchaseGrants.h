// The chips of store purchases, granted exactly once: each grant is stored in one write with the order it
// pays for, so an order delivered again (after a crash, at the next start) is known and never paid twice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Dominoes {

class PurchaseGrants {
public:
    static constexpr std::size_t MAX_ORDER_ID = 64;

    // Letters, digits and . _ : - only, at most 64 of them: an order id becomes part of a store key.
    static bool IsValidOrderId(std::string_view orderId);
    static bool IsGranted(std::string_view orderId);
    // Adds `chips` to "user_chip" (saturating) and records the order, both or neither; returns the new
    // balance. Throws std::runtime_error when the store could not take the write: nothing was granted.
    static std::int32_t Grant(std::string_view orderId, std::int32_t chips);

private:
    static std::string OrderKey(std::string_view orderId);
};

} // namespace Dominoes
