// The chip balance in the store ("user_chip"): every grant and spend of the economy dialogs goes through
// here, so the balance never goes below zero and never wraps past the 32-bit limit.
#pragma once

#include "Engine2D/KeyValueStore.h"

#include <cstdint>
#include <string_view>
#include <vector>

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
    // As Grant and Spend, storing `with` in the same transaction: a gift and the mark that it was given, a
    // price and what it bought, are never found one without the other, even after a crash.
    static std::int32_t GrantWith(std::int32_t amount, std::string_view reason,
                                  std::vector<Engine2D::KeyValueStore::Entry> with);
    static bool SpendWith(std::int32_t price, std::vector<Engine2D::KeyValueStore::Entry> with);
};

} // namespace Dominoes
