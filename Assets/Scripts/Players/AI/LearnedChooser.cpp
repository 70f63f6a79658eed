// Ranking late moves by their record, recording them, and rewarding them when the seat takes a tile.
#include "Players/AI/LearnedChooser.h"

#include "Players/AI/LastBest.h"
#include "Players/AI/WaysToPlay.h"
#include "Players/Model/DominoModelOf.h"

namespace AI {

using Dominoes::Rules::Line;
using Dominoes::Rules::Tile;

// Choosing ranks the ways by score while few tiles are down; later it ranks them by the rate
// stored for the same move in the same position, and records the pick. Picks wait in
// winLoseStatusList until RewardStep compares both seats' points with those of the previous step
// and gives all of them the same verdict. The dictionary keeps the totals, so later choices in a
// known position draw on them.
std::int32_t LearnedChooser::TilesOnTable(const Line& line) {
    const auto both = line.Horizontal().size() + line.Vertical().size();
    return static_cast<std::int32_t>(both) - (line.IsSpinnerPlaced() ? 1 : 0);
}

Model::PlayActionModel LearnedChooser::ActionOf(const Model::GameStatusModel& status,
                                                std::span<const Tile> hand, const Line& line,
                                                const ChosenWayToPlay& way) const {
    return {status,
            {Model::DominoModelOf(hand[way.chosenDomino]), Model::DominoModelOf(line.At(way.chosenPlace))}};
}

std::optional<ChosenWayToPlay> LearnedChooser::Choose(std::span<const Tile> hand, const Line& line,
                                                      Dominoes::Rules::GameMode mode) {
    Line scratch;
    const auto& table = LineInMode(line, mode, scratch);
    const auto ways = WaysToPlay(hand, table, PlacesToPlay(hand, table));
    // With 18 tiles down the pick goes by score and leaves no record; with 19 it goes by record.
    if (TilesOnTable(table) < kRecordedFrom) {
        return LastBest(ways, [&](const ChosenWayToPlay& way) {
            return GetScoreOfChosenWay(hand[way.chosenDomino], way.chosenPlace, table);
        });
    }
    // So many tiles are down that the line is never empty and every way has an end tile.
    const auto status = Model::GameStatusModel::Of(table, hand);
    const auto chosen = LastBest(ways, [&](const ChosenWayToPlay& way) {
        // Looked up with find so that rating a move never made here adds no entry; such a move
        // gets the rate of a fresh record.
        const auto found = winLoseDict.find(ActionOf(status, hand, table, way));
        return found == winLoseDict.end() ? Model::WinLoseStatusModel{}.Rate() : found->second.Rate();
    });
    if (chosen) {
        Record(ActionOf(status, hand, table, *chosen));
    }
    return chosen;
}

void LearnedChooser::Record(const Model::PlayActionModel& action) {
    // An existing record keeps its counts. A move picked twice before a reward step is pending
    // twice and is counted twice.
    const auto entry = winLoseDict.try_emplace(action).first;
    winLoseStatusList.push_back(&entry->second);
}

void LearnedChooser::RewardStep(std::int32_t score, std::int32_t opponentScoreNow) {
    const auto dMe = score - myScore;
    const auto dOpp = opponentScoreNow - opponentScore;
    // Going from 10 and 5 to 15 and 10 gives two gains of 5, and a tie counts as keeping up, so
    // each pending move gains a win. Had only the opponent scored, each would gain a loss.
    if (dMe >= 0 && dOpp >= 0) {
        const bool keptUp = dMe >= dOpp;
        for (auto* entry : winLoseStatusList) {
            ++(keptUp ? entry->wins : entry->loses);
        }
    }
    // The baseline moves on even when nothing was counted, so the next step measures only newer
    // points, and clearing the list keeps a move from being rewarded twice.
    myScore = score;
    opponentScore = opponentScoreNow;
    winLoseStatusList.clear();
}

std::optional<Model::WinLoseStatusModel>
LearnedChooser::RecordOf(const Model::PlayActionModel& action) const {
    const auto found = winLoseDict.find(action);
    if (found == winLoseDict.end()) {
        return std::nullopt;
    }
    return found->second;
}

} // namespace AI
