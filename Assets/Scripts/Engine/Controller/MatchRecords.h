// The saved game of the current mode: both totals, the hand counter, the visit time, re-rounds,
// the top bar that shows them and the debug records of the stock and the line.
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

    // The game totals of the human (seat 0) and the first computer seat, owned by the seats.
    void BindSeats(std::int32_t* userTotalScore, std::int32_t* botTotalScore);
    void SetTopBar(TopBarLabels labels) { _topBar = std::move(labels); }
    GameConfigs::GameMode Mode() const { return _mode; }

    void SaveTime();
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

    void DebugSaveGame(std::span<const DebugTile> stock);
    void DebugLogHistory(std::span<const DebugTile> history);
    // The stored stock record, or null when there is none or it cannot be read.
    static std::optional<std::vector<DebugTile>> ReadDebugTiles();

    static std::int64_t SystemUnixSeconds();

    std::int32_t roundCount = 0;
    std::int32_t timePoint = 0;

private:
    bool SeatsBound(const char* operation) const;

    GameConfigs::GameMode _mode;
    PrefsModeKeys _keys;
    UnixSeconds _now;
    std::int32_t* _userTotalScore = nullptr;
    std::int32_t* _botTotalScore = nullptr;
    TopBarLabels _topBar;
};
