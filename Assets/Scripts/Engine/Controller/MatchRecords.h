// The match's numbers and the saved game of the current mode: every seat's hand points, game total and
// total before the hand, the hand counter and the visit time, written to the store from here alone; the
// top bar that shows what is stored, the re-round counter and the debug records of the stock and the line.
#pragma once

#include "Data/GameConfigs.h"
#include "Data/Prefs.h"
#include "Engine/Controller/DebugTileRecord.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Where the top bar's three texts go; the table binds its labels, an unbound one is skipped.
struct TopBarLabels {
    std::function<void(const std::string&)> yourPoint;
    std::function<void(const std::string&)> botPoint;
    std::function<void(const std::string&)> round;
};

class MatchRecords {
public:
    using UnixSeconds = std::function<std::int64_t()>;

    explicit MatchRecords(GameConfigs::GameMode mode, UnixSeconds now = SystemUnixSeconds);

    // The seats of the match, by seat index, all at 0; the store keeps every seat's total.
    void SetSeatCount(std::size_t seats);
    std::size_t SeatCount() const { return _seats.size(); }
    void SetTopBar(TopBarLabels labels) { _topBar = std::move(labels); }
    GameConfigs::GameMode Mode() const { return _mode; }

    // A seat's points: this hand's, the game's, and the game's when the hand started; 0 for no such seat.
    std::int32_t score(std::int32_t seat) const;
    std::int32_t totalscore(std::int32_t seat) const;
    std::int32_t totalscoreBefore(std::int32_t seat) const;
    std::vector<std::int32_t> Totals() const;
    // Points won by a seat count for the hand and for the game.
    void AddScore(std::int32_t seat, std::int32_t points);
    void SetTotalscore(std::int32_t seat, std::int32_t value);
    // A new hand: the seat's hand points start again from 0.
    void ResetScore(std::int32_t seat);
    // Every seat's total is its total before the hand about to be played.
    void KeepTotalsBefore();
    // Every seat's total before the hand is 0: the first hand of a visit to the table.
    void ClearTotalsBefore();

    std::int32_t roundCount() const { return _roundCount; }
    // A hand taken back: the counter is set, to be saved with SaveRoundCount.
    void SetRoundCount(std::int32_t value) { _roundCount = value; }
    // A hand has finished: the counter grows, the totals and the counter are saved.
    void CountFinishedHand();
    std::int32_t timePoint() const { return _timePoint; }

    void SaveTime();
    // The table the mode's saved game is played at, so continuing it seats the same players for the
    // same win score.
    void SaveTable(std::int32_t winScore);
    void SaveTotalScore();
    void GetTotalScore();
    void ResetTotalScore();
    void SaveRoundCount();
    void GetRoundCount();
    void ResetRoundCount();
    void ResetTopBar();
    // Shows what the store holds, not the seats, so the bar matches what a continued game resumes.
    void UpdateTopBar();
    void ResetReRountCount();
    // The game is over: the mode keeps no saved game (stored totals, hand counter and time all 0).
    void ResetInfo();

    void DebugSaveGame(std::span<const DebugTile> stock);
    void DebugLogHistory(std::span<const DebugTile> history);
    // The stored stock record, or null when there is none or it cannot be read.
    static std::optional<std::vector<DebugTile>> ReadDebugTiles();

    static std::int64_t SystemUnixSeconds();

private:
    struct SeatScore {
        std::int32_t score = 0;
        std::int32_t totalscore = 0;
        std::int32_t totalscoreBefore = 0;
    };
    static constexpr std::int32_t userSeat = 0;
    static constexpr std::int32_t botSeat = 1;

    bool SeatsBound(const char* operation) const;
    // Every stored total of the mode (seats 0 to 3) set to 0.
    void ClearStoredTotals();
    SeatScore* Seat(std::int32_t seat);
    // A seat outside the match reads as all zeros.
    const SeatScore& Read(std::int32_t seat) const;

    GameConfigs::GameMode _mode;
    PrefsModeKeys _keys;
    UnixSeconds _now;
    std::vector<SeatScore> _seats;
    std::int32_t _roundCount = 0;
    std::int32_t _timePoint = 0;
    TopBarLabels _topBar;
};
