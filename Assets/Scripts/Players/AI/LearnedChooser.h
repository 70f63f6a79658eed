// The learning seat's choice: greedy while the table holds few tiles, then by the win/loss record of each
// move in its position. The record lives in memory for the life of the seat and is never stored.
#pragma once

#include "Engine/Rules/GameMode.h"
#include "Engine/Rules/Line.h"
#include "Engine/Rules/Tile.h"
#include "Players/AI/ChosenWayToPlay.h"
#include "Players/Model/PlayActionModel.h"
#include "Players/Model/WinLoseStatusModel.h"

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

namespace AI {

class LearnedChooser {
public:
    // From this many tiles on the table on, moves are ranked by their record and recorded.
    static constexpr std::int32_t kRecordedFrom = 19;

    // Tiles on the table, the spinner (in both lists) counted once.
    static std::int32_t TilesOnTable(const Dominoes::Rules::Line& line);

    // Chooses a way and, late in a hand, records it for the next reward step; nothing without a way.
    std::optional<ChosenWayToPlay> Choose(std::span<const Dominoes::Rules::Tile> hand,
                                          const Dominoes::Rules::Line& line, Dominoes::Rules::GameMode mode);

    // Run after every tile the seat is dealt or draws, with both seats' points of the current hand: the
    // moves since the last step gain a win when this seat kept up, a loss when it fell behind, nothing when
    // either score went down (a new hand).
    void RewardStep(std::int32_t score, std::int32_t opponentScoreNow);

    const std::unordered_map<Model::PlayActionModel, Model::WinLoseStatusModel>& WinLoseDict() const {
        return winLoseDict;
    }
    // The record of a move in a position, or nothing when it was never made there.
    std::optional<Model::WinLoseStatusModel> RecordOf(const Model::PlayActionModel& action) const;
    std::size_t PendingMoves() const { return winLoseStatusList.size(); }

    std::int32_t myScore = 0;
    std::int32_t opponentScore = 0;

private:
    Model::PlayActionModel ActionOf(const Model::GameStatusModel& status,
                                    std::span<const Dominoes::Rules::Tile> hand,
                                    const Dominoes::Rules::Line& line, const ChosenWayToPlay& way) const;
    void Record(const Model::PlayActionModel& action);

    std::unordered_map<Model::PlayActionModel, Model::WinLoseStatusModel> winLoseDict;
    // Entries of the moves since the last reward step; map nodes never move, so the pointers stay good.
    std::vector<Model::WinLoseStatusModel*> winLoseStatusList;
};

} // namespace AI
