// Reads and writes of the per-mode saved game; every write goes to the store at once.
#include "Engine/Controller/MatchRecords.h"

#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

Engine2D::KeyValueStore& Store() {
    return Engine2D::KeyValueStore::Current();
}

void Show(const std::function<void(const std::string&)>& label, std::int32_t value) {
    if (label) {
        label(std::to_string(value));
    }
}

} // namespace

MatchRecords::MatchRecords(GameConfigs::GameMode mode, UnixSeconds now)
    : _mode(mode), _keys(Prefs::ForMode(mode)), _now(now ? std::move(now) : UnixSeconds(SystemUnixSeconds)) {}

void MatchRecords::BindSeats(std::int32_t* userTotalScore, std::int32_t* botTotalScore) {
    _userTotalScore = userTotalScore;
    _botTotalScore = botTotalScore;
}

std::int64_t MatchRecords::SystemUnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void MatchRecords::SaveTime() {
    // The key is 32 bits; past its range the time is held at the limit rather than wrapped, so a
    // saved game never turns into "no saved game" (0) or a time in the past.
    timePoint = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(_now(), 1, std::numeric_limits<std::int32_t>::max()));
    Store().SetInt(_keys.time, timePoint);
}

bool MatchRecords::SeatsBound(const char* operation) const {
    if (_userTotalScore != nullptr && _botTotalScore != nullptr) {
        return true;
    }
    Engine2D::Log::Error(std::string(operation) + " before the seats were bound; the saved totals are kept");
    return false;
}

void MatchRecords::SaveTotalScore() {
    if (!SeatsBound("SaveTotalScore")) {
        return;
    }
    Store().SetInt(_keys.userTotalScore, *_userTotalScore);
    Store().SetInt(_keys.botTotalScore, *_botTotalScore);
}

void MatchRecords::GetTotalScore() {
    if (!SeatsBound("GetTotalScore")) {
        return;
    }
    *_userTotalScore = Store().GetInt(_keys.userTotalScore, 0);
    *_botTotalScore = Store().GetInt(_keys.botTotalScore, 0);
}

void MatchRecords::ResetTotalScore() {
    if (_userTotalScore != nullptr) {
        *_userTotalScore = 0;
    }
    if (_botTotalScore != nullptr) {
        *_botTotalScore = 0;
    }
    Store().SetInt(_keys.userTotalScore, 0);
    Store().SetInt(_keys.botTotalScore, 0);
}

void MatchRecords::SaveRoundCount() {
    Store().SetInt(_keys.roundCount, roundCount);
}

void MatchRecords::GetRoundCount() {
    roundCount = Store().GetInt(_keys.roundCount, 0);
}

void MatchRecords::ResetRoundCount() {
    roundCount = 0;
    Store().SetInt(_keys.roundCount, 0);
}

void MatchRecords::ResetTopBar() {
    ResetTotalScore();
    ResetRoundCount();
    UpdateTopBar();
}

void MatchRecords::UpdateTopBar() {
    Show(_topBar.yourPoint, Store().GetInt(_keys.userTotalScore, 0));
    Show(_topBar.botPoint, Store().GetInt(_keys.botTotalScore, 0));
    const std::int64_t hand = std::int64_t{Store().GetInt(_keys.roundCount, 0)} + 1;
    Show(_topBar.round,
         static_cast<std::int32_t>(std::min<std::int64_t>(hand, std::numeric_limits<std::int32_t>::max())));
}

void MatchRecords::ResetReRountCount() {
    Store().SetInt(_keys.reroundCount, 0);
}

void MatchRecords::DebugSaveGame(std::span<const DebugTile> stock) {
    const std::string record = DebugTileRecord::ToJson(stock);
    Store().SetString(Prefs::debug_tiles, record);
    Engine2D::Log::Info(record);
}

void MatchRecords::DebugLogHistory(std::span<const DebugTile> history) {
    const std::string record = DebugTileRecord::ToJson(history);
    Store().SetString(Prefs::debug_history, record);
    Engine2D::Log::Info(record);
}

std::optional<std::vector<DebugTile>> MatchRecords::ReadDebugTiles() {
    return DebugTileRecord::FromJson(Prefs::GetString(Prefs::debug_tiles));
}
