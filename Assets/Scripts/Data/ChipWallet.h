// The chip balance in the store ("user_chip"): every grant and spend of the economy dialogs goes through
// here, so the balance never goes below zero and never wraps past the 32-bit limit.
#pragma once

#include <cstdint>
#include <string_view>

namespace Dominoes {

class ChipWallet {
public:
    static std::int32_t Balance();
    // A price of zero or less is always covered, whatever the balance.
    static bool CanPay(std::int32_t price);
    // Adds `amount` and returns the stored balance; a sum past the 32-bit limit stays at the limit. A
    // negative amount is refused (logged with `reason`): grants only ever add.
    static std::int32_t Grant(std::int32_t amount, std::string_view reason);
    // Takes `price` when the balance covers it and returns true; otherwise takes nothing.
    static bool Spend(std::int32_t price);
};

} // namespace Dominoes
