// What the expert has worked out about the other hand from what it saw: the other seat's tiles fall into
// groups by when they came (the deal, then each draw), and a group cannot hold the tiles that would have
// fitted an end the seat passed or drew on while it held them. Earlier groups lived through more such
// turns, so each group's forbidden tiles include those of every later one.
#pragma once

#include "Engine/Rules/CompactLine.h"
#include "Engine/Rules/FixedList.h"
#include "Engine/Rules/TileMask.h"
#include "Players/AI/Expert/ExpertObservation.h"

#include <cstdint>

namespace AI {

class OpponentInference {
public:
    struct Group {
        std::int32_t count = 0;
        Dominoes::Rules::TileMask forbidden = 0;
    };
    // The deal and at most one group per draw of a hand.
    using Groups = Dominoes::Rules::FixedList<Group, Dominoes::Rules::NUMTILE + 1>;
    // A tile the other seat chose to lay in All Fives, since it last drew: what it scored and what it
    // faced. Its hand then was its hand now with the tiles it laid since.
    struct Choice {
        Dominoes::Rules::CompactLine before;
        Dominoes::Rules::TileId tile = Dominoes::Rules::NoTileId;
        std::int32_t scored = 0;
    };
    using Choices = Dominoes::Rules::FixedList<Choice, Dominoes::Rules::NUMTILE>;

    // The seat's hand was dealt: the other seat holds the seven of the deal, nothing known of them yet.
    void NewHand();
    // Works out what the other seat did since this seat last moved: it laid a tile (the one new on the
    // line), drew (its count grew by more than it laid) or passed. `newGame` on the opening turn of a game.
    void CatchUp(const ExpertObservation& seen, bool newGame);
    // This seat moved: the line as the other seat will find it.
    void Moved(const Dominoes::Rules::CompactLine& lineAfter, std::int32_t opponentTiles);

    const Groups& OpponentGroups() const { return _groups; }
    const Choices& OpponentChoices() const { return _choices; }
    // The tiles the other seat may hold: those of the set neither in this hand nor on the line.
    static Dominoes::Rules::TileMask Hidden(const ExpertObservation& seen);

private:
    void CouldNotPlay(Dominoes::Rules::TileMask fits);
    void Laid(Dominoes::Rules::TileId tile);
    void FirstLook(const ExpertObservation& seen, bool newGame);

    Groups _groups;
    Choices _choices;
    Dominoes::Rules::CompactLine _lineLeft;
    std::int32_t _opponentTilesLeft = 0;
    bool _handStarted = false;
    bool _opponentMoved = false;
};

} // namespace AI
