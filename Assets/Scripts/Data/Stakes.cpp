// Stakes, unlock prices and the saved game's stake.
#include "Data/Stakes.h"

#include "Data/Prefs.h"
#include "Engine2D/Log.h"

#include <algorithm>

namespace Dominoes {

// Decides which bets count as stakes, reads the saved game's stake through that check, and gives a
// mode's unlock price. SavedBet lets through only what IsStake accepts, so a stored 75 becomes 0
// with a warning while 100 comes back unchanged.
bool Stakes::IsStake(std::int32_t bet) {
    return bet == QUICK_START_BET || std::ranges::find(BET_VALUES, bet) != BET_VALUES.end();
}

std::int32_t Stakes::SavedBet() {
    const std::int32_t stored = Prefs::GetInt(Prefs::user_betvalue);
    if (IsStake(stored)) {
        return stored;
    }
    Engine2D::Log::Warning("The saved stake " + std::to_string(stored) +
                           " is not one of the game's stakes; the saved game goes on for no stake");
    return 0;
}

std::int32_t Stakes::UnlockPrice(GameConfigs::GameMode mode) {
    switch (mode) {
    case GameConfigs::GameMode::Block:
        return UNLOCK_BLOCK_PRICE;
    case GameConfigs::GameMode::AllFives:
        return UNLOCK_ALLFIVES_PRICE;
    case GameConfigs::GameMode::Draw:
        break;
    }
    // Draw leaves the switch to reach this 0.
    return 0;
}

} // namespace Dominoes
