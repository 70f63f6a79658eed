// Greedy choice: score every way on a scratch line and keep the last of the best.
#include "Players/AI/GreedyChooser.h"

#include "Players/AI/LastBest.h"
#include "Players/AI/WaysToPlay.h"

namespace AI {

// Both overloads read the line in the requested mode, list the ways to play and let LastBest keep
// the last one with the top score. The first works out the places itself and hands them to the
// second, which serves a seat that has them already. Outside All Fives every way scores 0, so the
// last way in candidate order is chosen.
std::optional<ChosenWayToPlay> GreedyChooser::Choose(std::span<const Dominoes::Rules::Tile> hand,
                                                     const Dominoes::Rules::Line& line,
                                                     Dominoes::Rules::GameMode mode) const {
    Dominoes::Rules::Line scratch;
    const auto& table = LineInMode(line, mode, scratch);
    return Choose(hand, line, mode, PlacesToPlay(hand, table));
}

std::optional<ChosenWayToPlay> GreedyChooser::Choose(std::span<const Dominoes::Rules::Tile> hand,
                                                     const Dominoes::Rules::Line& line,
                                                     Dominoes::Rules::GameMode mode,
                                                     const PlacesToPlayMap& places) const {
    Dominoes::Rules::Line scratch;
    const auto& table = LineInMode(line, mode, scratch);
    const auto ways = WaysToPlay(hand, table, places);
    // `places` must come from this same `hand`, because each way carries an index into it.
    return LastBest(ways, [&](const ChosenWayToPlay& way) {
        return GetScoreOfChosenWay(hand[way.chosenDomino], way.chosenPlace, table);
    });
}

} // namespace AI
