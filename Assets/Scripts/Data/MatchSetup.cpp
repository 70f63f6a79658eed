// Writing the match setup.
#include "Data/MatchSetup.h"

#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Data/Stakes.h"
#include "Engine2D/KeyValueStore.h"

#include <algorithm>

namespace Dominoes {

namespace {

constexpr std::int32_t MAX_SEATS = 4;

void SeatTwo(MatchInfo& info) {
    info.numReadyPlayer = Configs::NUM_READY_PLAYER;
    info.numPlayer = Configs::NUM_READY_PLAYER;
    info.winScore = Configs::WIN_SCORE;
}

} // namespace

MatchInfo& MatchSetup::Info() {
    if (auto* manager = DataManager::Instance()) {
        return manager->matchInfo;
    }
    // Only while the app shuts down; nothing reads what is written here.
    static MatchInfo closing;
    return closing;
}

void MatchSetup::ContinueSavedGame() {
    auto& info = Info();
    SeatTwo(info);
    info.betValue = Stakes::SavedBet();
    info.state = 1;
}

void MatchSetup::StartNewGame(std::int32_t bet) {
    auto& info = Info();
    SeatTwo(info);
    info.betValue = bet;
    info.state = 0;
    Engine2D::KeyValueStore::Current().SetInt(Prefs::user_betvalue, bet);
}

void MatchSetup::StartQuickGame(std::int32_t numPlayer, std::int32_t bet, std::int32_t winScore) {
    auto& info = Info();
    const std::int32_t seats = std::clamp(numPlayer, Configs::NUM_READY_PLAYER, MAX_SEATS);
    info.numReadyPlayer = seats;
    info.numPlayer = seats;
    info.betValue = bet;
    info.winScore = winScore;
    info.state = 0;
    Engine2D::KeyValueStore::Current().SetInt(Prefs::user_betvalue, bet);
}

} // namespace Dominoes
