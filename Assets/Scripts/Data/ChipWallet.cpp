// Grants and spends of chips.
#include "Data/ChipWallet.h"

#include "Data/Prefs.h"
#include "Engine2D/Log.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Dominoes {
namespace {

// The balance after `change`, held at `minimum` below and at the 32-bit limit above.
std::int32_t Changed(std::int64_t change, std::int32_t minimum) {
    // The sum is taken in 64 bits, so it cannot wrap before the clamp sees it: 2147483000 plus
    // 1000 is held at 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{ChipWallet::Balance()} + change, minimum, std::numeric_limits<std::int32_t>::max()));
}

std::int32_t Store(std::int32_t balance, std::vector<Engine2D::KeyValueStore::Entry> with) {
    // The new balance joins the caller's entries, so a single SetTogether call writes them all.
    with.emplace_back(std::string(Prefs::user_chip), balance);
    Engine2D::KeyValueStore::Current().SetTogether(with);
    return balance;
}

} // namespace

std::int32_t ChipWallet::Balance() {
    return Prefs::GetInt(Prefs::user_chip);
}

bool ChipWallet::CanPay(std::int32_t price) {
    return price <= 0 || Balance() >= price;
}

std::int32_t ChipWallet::Grant(std::int32_t amount, std::string_view reason) {
    return GrantWith(amount, reason, {});
}

bool ChipWallet::Spend(std::int32_t price) {
    return SpendWith(price, {});
}

std::int32_t ChipWallet::GrantWith(std::int32_t amount, std::string_view reason,
                                   std::vector<Engine2D::KeyValueStore::Entry> with) {
    // A refused grant drops `with` too, so no mark is stored for chips that were not given. Zero
    // passes and still stores `with`.
    if (amount < 0) {
        Engine2D::Log::Error("A grant of " + std::to_string(amount) + " chips (" + std::string(reason) +
                             ") was refused: grants only add");
        return Balance();
    }
    // With the lowest 32-bit value as floor, a negative stored balance is added to as it stands:
    // -500 plus 200 gives -300.
    return Store(Changed(amount, std::numeric_limits<std::int32_t>::min()), std::move(with));
}

bool ChipWallet::SpendWith(std::int32_t price, std::vector<Engine2D::KeyValueStore::Entry> with) {
    if (!CanPay(price)) {
        return false;
    }
    if (price > 0) {
        Store(Changed(-std::int64_t{price}, 0), std::move(with));
    } else if (!with.empty()) {
        // A free purchase leaves the balance key unwritten but still stores what was obtained.
        Engine2D::KeyValueStore::Current().SetTogether(with);
    }
    return true;
}

} // namespace Dominoes
