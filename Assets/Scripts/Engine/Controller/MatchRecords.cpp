// The match's numbers and the per-mode saved game; every write goes to the store at once.
#include "Engine/Controller/MatchRecords.h"

#include "Engine2D/KeyValueStore.h"
#include "Engine2D/Log.h"

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

// Fetched at each use rather than kept, so reads and writes go to whichever store is current at
// that moment.
Engine2D::KeyValueStore& Store() {
    return Engine2D::KeyValueStore::Current();
}

// Saved numbers come from a store anyone can edit: a sum stops at the 32-bit limits instead of wrapping.
std::int32_t SaturatingSum(std::int32_t value, std::int32_t added) {
    // The sum is made in 64 bits, where two 32-bit values cannot overflow, and then clamped:
    // 2147483647 plus 1 stays 2147483647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::int64_t{value} + added,
                                                              std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

void Show(const std::function<void(const std::string&)>& label, std::int32_t value) {
    // A label left unset is an empty function, and calling it would throw.
    if (label) {
        label(std::to_string(value));
    }
}

} // namespace

// An empty clock falls back to the system's; passing one lets the caller decide what time SaveTime
// records.
MatchRecords::MatchRecords(GameConfigs::GameMode mode, UnixSeconds now)
    : _mode(mode), _keys(Prefs::ForMode(mode)), _now(now ? std::move(now) : UnixSeconds(SystemUnixSeconds)) {}

// Replaces every seat's numbers with fresh ones, even when the count is unchanged, so saved totals
// must be loaded after this call.
void MatchRecords::SetSeatCount(std::size_t seats) {
    _seats.assign(seats, {});
}

// Null for a seat the table does not have, which the setters treat as nothing to do. The pointer
// holds only until SetSeatCount rebuilds the list.
MatchRecords::SeatScore* MatchRecords::Seat(std::int32_t seat) {
    return seat >= 0 && static_cast<std::size_t>(seat) < _seats.size()
               ? &_seats[static_cast<std::size_t>(seat)]
               : nullptr;
}

const MatchRecords::SeatScore& MatchRecords::Read(std::int32_t seat) const {
    // Stands in for a seat that does not exist, so readers get zeros and need no check of their
    // own.
    static const SeatScore none;
    return seat >= 0 && static_cast<std::size_t>(seat) < _seats.size()
               ? _seats[static_cast<std::size_t>(seat)]
               : none;
}

std::int32_t MatchRecords::score(std::int32_t seat) const {
    return Read(seat).score;
}

std::int32_t MatchRecords::totalscore(std::int32_t seat) const {
    return Read(seat).totalscore;
}

std::int32_t MatchRecords::totalscoreBefore(std::int32_t seat) const {
    return Read(seat).totalscoreBefore;
}

std::vector<std::int32_t> MatchRecords::Totals() const {
    std::vector<std::int32_t> totals;
    totals.reserve(_seats.size());
    for (const auto& seat : _seats) {
        totals.push_back(seat.totalscore);
    }
    return totals;
}

// Raises the hand's score and the game total together: 10 and 50 become 25 and 65 after 15 points.
// Only memory changes; the store follows with SaveTotalScore.
void MatchRecords::AddScore(std::int32_t seat, std::int32_t points) {
    if (auto* found = Seat(seat)) {
        found->score = SaturatingSum(found->score, points);
        found->totalscore = SaturatingSum(found->totalscore, points);
    }
}

void MatchRecords::SetTotalscore(std::int32_t seat, std::int32_t value) {
    if (auto* found = Seat(seat)) {
        found->totalscore = value;
    }
}

// Clears the hand's score alone; the game total keeps the points already added.
void MatchRecords::ResetScore(std::int32_t seat) {
    if (auto* found = Seat(seat)) {
        found->score = 0;
    }
}

// Must run before the hand's points are added, so that total minus total before gives what the
// hand brought: 65 - 50 = 15.
void MatchRecords::KeepTotalsBefore() {
    for (auto& seat : _seats) {
        seat.totalscoreBefore = seat.totalscore;
    }
}

void MatchRecords::ClearTotalsBefore() {
    for (auto& seat : _seats) {
        seat.totalscoreBefore = 0;
    }
}

void MatchRecords::CountFinishedHand() {
    // Raised before the saves, since SaveRoundCount writes the member as it stands.
    _roundCount = SaturatingSum(_roundCount, 1);
    SaveTotalScore();
    SaveRoundCount();
}

std::int64_t MatchRecords::SystemUnixSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void MatchRecords::SaveTime() {
    // The key is 32 bits; past its range the time is held at the limit rather than wrapped, so a
    // saved game never turns into "no saved game" (0) or a time in the past.
    _timePoint = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(_now(), 1, std::numeric_limits<std::int32_t>::max()));
    // The member and the store get the same clamped value: a clock reading 0 is kept as 1, and one
    // reading 5000000000 as 2147483647.
    Store().SetInt(_keys.time, _timePoint);
}

void MatchRecords::SaveTable(std::int32_t winScore) {
    Store().SetInt(_keys.numPlayer, static_cast<std::int32_t>(_seats.size()));
    Store().SetInt(_keys.winScore, winScore);
}

bool MatchRecords::SeatsBound(const char* operation) const {
    // The bot's seat must exist, not just the user's. Without seats every total reads as 0, and
    // saving those would wipe the stored game.
    if (_seats.size() > static_cast<std::size_t>(botSeat)) {
        return true;
    }
    Engine2D::Log::Error(std::string(operation) + " before the seats were bound; the saved totals are kept");
    return false;
}

void MatchRecords::SaveTotalScore() {
    if (!SeatsBound("SaveTotalScore")) {
        return;
    }
    Store().SetInt(_keys.userTotalScore, totalscore(userSeat));
    Store().SetInt(_keys.botTotalScore, totalscore(botSeat));
    // A seat the table does not have stores 0 (its totalscore), so no total of an earlier, larger
    // table lingers.
    for (std::size_t i = 0; i < _keys.sideTotalScores.size(); ++i) {
        // Side totals belong to the seats after the bot's, so key 0 goes with seat botSeat + 1.
        // GetTotalScore uses the same mapping, and the two must change together.
        Store().SetInt(_keys.sideTotalScores[i], totalscore(static_cast<std::int32_t>(i) + botSeat + 1));
    }
}

// A key never written loads as 0, and a side total with no seat at this table is dropped by
// SetTotalscore.
void MatchRecords::GetTotalScore() {
    if (!SeatsBound("GetTotalScore")) {
        return;
    }
    SetTotalscore(userSeat, Store().GetInt(_keys.userTotalScore, 0));
    SetTotalscore(botSeat, Store().GetInt(_keys.botTotalScore, 0));
    for (std::size_t i = 0; i < _keys.sideTotalScores.size(); ++i) {
        SetTotalscore(static_cast<std::int32_t>(i) + botSeat + 1,
                      Store().GetInt(_keys.sideTotalScores[i], 0));
    }
}

// Touches the store only, which lets ResetInfo forget the saved game while the seats keep their
// totals.
void MatchRecords::ClearStoredTotals() {
    Store().SetInt(_keys.userTotalScore, 0);
    Store().SetInt(_keys.botTotalScore, 0);
    for (const auto key : _keys.sideTotalScores) {
        Store().SetInt(key, 0);
    }
}

void MatchRecords::ResetTotalScore() {
    // Every seat: at a three- or four-seat table a side seat's old total would end each new game at its
    // first tile.
    for (auto& seat : _seats) {
        seat.totalscore = 0;
    }
    ClearStoredTotals();
}

void MatchRecords::SaveRoundCount() {
    Store().SetInt(_keys.roundCount, _roundCount);
}

void MatchRecords::GetRoundCount() {
    _roundCount = Store().GetInt(_keys.roundCount, 0);
}

void MatchRecords::ResetRoundCount() {
    _roundCount = 0;
    Store().SetInt(_keys.roundCount, 0);
}

// The resets come first because UpdateTopBar reads the store, not the seats.
void MatchRecords::ResetTopBar() {
    ResetTotalScore();
    ResetRoundCount();
    UpdateTopBar();
}

// Points added since the last SaveTotalScore do not show here yet.
void MatchRecords::UpdateTopBar() {
    Show(_topBar.yourPoint, Store().GetInt(_keys.userTotalScore, 0));
    Show(_topBar.botPoint, Store().GetInt(_keys.botTotalScore, 0));
    // The store counts finished hands, so the hand in play is one more: 0 stored shows as 1. The
    // 64-bit sum keeps the largest count from overflowing before it is capped.
    const std::int64_t hand = std::int64_t{Store().GetInt(_keys.roundCount, 0)} + 1;
    Show(_topBar.round,
         static_cast<std::int32_t>(std::min<std::int64_t>(hand, std::numeric_limits<std::int32_t>::max())));
}

void MatchRecords::ResetReRountCount() {
    Store().SetInt(_keys.reroundCount, 0);
}

// The round count and time held in memory also stay; a stored time of 0 is what marks that there
// is no saved game.
void MatchRecords::ResetInfo() {
    // The seats keep their numbers on screen; only the record of a game to continue goes.
    ClearStoredTotals();
    Store().SetInt(_keys.numPlayer, 0);
    Store().SetInt(_keys.winScore, 0);
    Store().SetInt(_keys.roundCount, 0);
    Store().SetInt(_keys.time, 0);
}

// The key is not one of the per-mode _keys, so all modes share a single record and each call
// replaces the last.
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

// Reads back the stock that DebugSaveGame stored last; the optional lets the caller tell a missing
// result from a list of tiles.
std::optional<std::vector<DebugTile>> MatchRecords::ReadDebugTiles() {
    return DebugTileRecord::FromJson(Prefs::GetString(Prefs::debug_tiles));
}
