// A game's points are its final totals, which every game of a run reaches.
#include "App/SimulationTally.h"

// Counts a hand when it is dealt, and games, wins and points when a game ends.
void SimulationTally::OnDeal(const Dominoes::TraceDeal&) {
    ++hands;
}

void SimulationTally::OnHandEnd(const Dominoes::TraceHandEnd& end) {
    if (end.blocked) {
        ++blockedHands;
    }
}

void SimulationTally::OnGameEnd(const Dominoes::TraceGameEnd& end) {
    ++games;
    // A winner outside the two seats adds a game but no win.
    if (end.winner >= 0 && static_cast<std::size_t>(end.winner) < wins.size()) {
        ++wins[static_cast<std::size_t>(end.winner)];
    }
    for (std::size_t i = 0; i < points.size() && i < end.totals.size(); ++i) {
        points[i] += end.totals[i];
    }
}

double SimulationTally::AveragePoints(std::size_t seat) const {
    // Before any deal the average is zero, which avoids dividing by zero.
    return hands == 0 ? 0.0 : static_cast<double>(points.at(seat)) / static_cast<double>(hands);
}
