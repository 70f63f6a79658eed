// Progress counters over the store: each operation writes its keys before it returns.
#include "Data/DataManager.h"

#include "Data/Config/Level.h"
#include "Data/Config/Ranking.h"
#include "Data/Prefs.h"
#include "Engine2D/KeyValueStore.h"

#include <algorithm>
#include <limits>

using Dominoes::Config::Level;
using Dominoes::Config::Ranking;

std::int32_t DataManager::IncreaseCoin(std::int32_t increaseValue) {
    return Prefs::IncreaseAtLeast(Prefs::user_coin, increaseValue, 0);
}

std::int32_t DataManager::IncreaseExp(std::int32_t increaseValue) {
    const std::int32_t exp = Prefs::Increase(Prefs::user_exp, increaseValue);
    const std::int32_t storedLevel = Prefs::GetInt(Prefs::user_level);
    const std::int32_t level = CalculateLevel(exp);
    if (level > storedLevel) {
        UpdateUserLevel(level);
    }
    return exp;
}

std::int32_t DataManager::CalculateLevel(std::int32_t exp) {
    const auto passed =
        std::find_if(Level::EXP.begin(), Level::EXP.end(), [exp](auto step) { return step > exp; });
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(passed - Level::EXP.begin()));
}

void DataManager::UpdateUserLevel(std::int32_t newLevel) {
    Engine2D::KeyValueStore::Current().SetInt(Prefs::user_level, newLevel);
}

void DataManager::IncreaseUserGamePlayed(std::int32_t /*increaseValue*/) {
    Prefs::Increase(Prefs::user_game_played, 1);
}

void DataManager::IncreaseUserGameWin(std::int32_t increaseValue) {
    IncreaseUserGamePlayed(increaseValue);
    Prefs::Increase(Prefs::user_win, 1);
    ChangeCup(true);
}

void DataManager::IncreaseUserGameLose(std::int32_t increaseValue) {
    IncreaseUserGamePlayed(increaseValue);
    auto& store = Engine2D::KeyValueStore::Current();
    const std::int64_t played = store.GetInt(Prefs::user_game_played, 0);
    const std::int64_t won = store.GetInt(Prefs::user_win, 0);
    store.SetInt(Prefs::user_lose, static_cast<std::int32_t>(std::clamp<std::int64_t>(
                                       played - won, 0, std::numeric_limits<std::int32_t>::max())));
    ChangeCup(false);
}

void DataManager::ChangeCup(bool isWin) {
    if (isOnlineMode) {
        return;
    }
    // A lost hand takes a cup away but never below none, so the count stays a plain tally of wins
    // minus losses that a ranking screen could show without a sign.
    if (isWin) {
        Prefs::Increase(Prefs::user_cup_offline, Ranking::WIN_CUP_OFFLINE);
        return;
    }
    Prefs::IncreaseAtLeast(Prefs::user_cup_offline, -Ranking::LOSE_CUP_OFFLINE, 0);
}
