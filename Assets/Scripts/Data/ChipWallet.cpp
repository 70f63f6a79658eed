// Grants and spends of chips.
#include "Data/ChipWallet.h"

#include "Data/Prefs.h"
#include "Engine2D/Log.h"

#include <string>

namespace Dominoes {

std::int32_t ChipWallet::Balance() {
    return Prefs::GetInt(Prefs::user_chip);
}

bool ChipWallet::CanPay(std::int32_t price) {
    return price <= 0 || Balance() >= price;
}

std::int32_t ChipWallet::Grant(std::int32_t amount, std::string_view reason) {
    if (amount < 0) {
        Engine2D::Log::Error("A grant of " + std::to_string(amount) + " chips (" + std::string(reason) +
                             ") was refused: grants only add");
        return Balance();
    }
    return Prefs::Increase(Prefs::user_chip, amount);
}

bool ChipWallet::Spend(std::int32_t price) {
    if (!CanPay(price)) {
        return false;
    }
    if (price > 0) {
        Prefs::IncreaseAtLeast(Prefs::user_chip, -price, 0);
    }
    return true;
}

} // namespace Dominoes
