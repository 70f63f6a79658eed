// Writing the match setup.
#include "Data/MatchSetup.h"

#include "Data/Configs.h"
#include "Data/DataManager.h"
#include "Data/Prefs.h"
#include "Data/Stakes.h"
#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"

#include <algorithm>
#include <string>

namespace Dominoes {

namespace {

constexpr std::int32_t MAX_SEATS = 4;

void SeatTwo(MatchInfo& info) {
    info.numReadyPlayer = Configs::NUM_READY_PLAYER;
    info.numPlayer = Configs::NUM_READY_PLAYER;
    info.winScore = Configs::WIN_SCORE;
}

// The table the saved game of `info.mode` was played at. A game saved before tables of three and four
// holds no seat count or win score and continues at two seats to the default score, as it was played.
void SeatSavedTable(MatchInfo& info) {
    SeatTwo(info);
    const auto keys = Prefs::ForMode(info.mode);
    auto& store = Engine2D::KeyValueStore::Current();
    const std::int32_t seats = store.GetInt(keys.numPlayer, 0);
    if (seats >= Configs::NUM_READY_PLAYER && seats <= MAX_SEATS) {
        info.numReadyPlayer = seats;
        info.numPlayer = seats;
    } else if (seats != 0) {
        Engine2D::Log::Warning("MatchSetup: the saved game's seat count " + std::to_string(seats) +
                               " is no table; it continues at two seats");
    }
    const std::int32_t winScore = store.GetInt(keys.winScore, 0);
    if (winScore > 0) {
        info.winScore = winScore;
    } else if (winScore != 0) {
        Engine2D::Log::Warning("MatchSetup: the saved game's win score " + std::to_string(winScore) +
                               " is not positive; it continues to " + std::to_string(Configs::WIN_SCORE));
    }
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
    SeatSavedTable(info);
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
