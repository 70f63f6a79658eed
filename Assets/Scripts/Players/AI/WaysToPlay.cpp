// Ways to play and their scores; the look-ahead copies the line on the stack and never allocates.
#include "Players/AI/WaysToPlay.h"

#include "Engine/Rules/Scoring.h"

namespace AI {

using Dominoes::Rules::GameMode;
using Dominoes::Rules::Line;
using Dominoes::Rules::LineIndex;
using Dominoes::Rules::NoTile;
using Dominoes::Rules::PutPosition;
using Dominoes::Rules::Tile;

// Turns a hand and a line into candidate ways and scores them. PlacesToPlay tests the tiles,
// WaysToPlay flattens the result into pairs of hand index and place, and GetScoreOfChosenWay tries
// one pair on a copy of the line. Both listing steps need the same hand in the same order, and the
// line should pass through LineInMode first, since its mode decides the score.
PlacesToPlayMap PlacesToPlay(std::span<const Tile> hand, const Line& line) {
    PlacesToPlayMap map;
    for (std::size_t i = 0; i < hand.size() && !map.full(); ++i) {
        auto places = Dominoes::Rules::ListOfValidPlaces(line, hand[i]);
        if (!places.empty()) {
            map.push_back({static_cast<HandIndex>(i), places});
        }
    }
    return map;
}

WayList WaysToPlay(std::span<const Tile> hand, const Line& line, const PlacesToPlayMap& places) {
    WayList ways;
    if (line.Horizontal().empty()) {
        for (std::size_t i = 0; i < hand.size() && !ways.full(); ++i) {
            ways.push_back({static_cast<HandIndex>(i), NoTile});
        }
        return ways;
    }
    for (const auto& entry : places) {
        for (const auto place : entry.places) {
            // No test for a full list is needed: WayList has room for every place of every entry a
            // full map can hold.
            ways.push_back({entry.domino, place});
        }
    }
    return ways;
}

std::int32_t GetScoreOfChosenWay(const Tile& chosenDomino, LineIndex chosenPlace, const Line& line) {
    if (line.Mode() != GameMode::AllFives) {
        return 0;
    }
    Tile turned = chosenDomino;
    if (line.Horizontal().empty()) {
        // The opening tile counts its own pips: 6-4 makes 10 and scores 10, 6-3 makes 9 and scores
        // 0.
        return Dominoes::Rules::PointsOfCount(turned.Pips());
    }
    // Only the local copy is turned, and it must be turned before the line is asked where it
    // joins.
    Dominoes::Rules::PlaceDomino(turned, line, chosenPlace);
    // A way that joins no side would make the line refuse it; it scores nothing rather than stopping play.
    if (chosenPlace == NoTile || line.GetPutPosition(turned, chosenPlace) == PutPosition::NA) {
        return 0;
    }
    Line scratch = line;
    scratch.Add(turned, chosenPlace);
    return Dominoes::Rules::PointsOfCount(Dominoes::Rules::AllFivesCount(scratch));
}

// The result may refer to `scratch`, so the caller must keep `scratch` alive and unchanged for as
// long as it uses the returned line.
const Line& LineInMode(const Line& line, GameMode mode, Line& scratch) {
    if (line.Mode() == mode) {
        return line;
    }
    scratch = line;
    scratch.SetMode(mode);
    return scratch;
}

} // namespace AI
