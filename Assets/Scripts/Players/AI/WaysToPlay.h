// What every computer seat shares: the places of its tiles, the list of ways to play and the All Fives score
// of a way, all worked out on plain values (the real line is only read).
#pragma once

#include "Engine/Rules/FixedList.h"
#include "Engine/Rules/GameMode.h"
#include "Engine/Rules/Line.h"
#include "Engine/Rules/Placement.h"
#include "Engine/Rules/Tile.h"
#include "Players/AI/ChosenWayToPlay.h"

#include <cstdint>
#include <span>

namespace AI {

struct TilePlaces {
    HandIndex domino = 0;
    Dominoes::Rules::PlaceList places;
};

// Hand order is insertion order, which the candidate order of the ways follows.
using PlacesToPlayMap = Dominoes::Rules::FixedList<TilePlaces, Dominoes::Rules::NUMTILE>;
// Every tile of a full hand at every place a tile can have.
using WayList = Dominoes::Rules::FixedList<ChosenWayToPlay,
                                           Dominoes::Rules::NUMTILE * Dominoes::Rules::PlaceList::Capacity()>;

// The hand tiles that have a place, in hand order, each with its places (repeats included).
PlacesToPlayMap PlacesToPlay(std::span<const Dominoes::Rules::Tile> hand, const Dominoes::Rules::Line& line);

// On an empty line every hand tile opens; otherwise each entry of `places` at each of its places, in order.
WayList WaysToPlay(std::span<const Dominoes::Rules::Tile> hand, const Dominoes::Rules::Line& line,
                   const PlacesToPlayMap& places);

// The points the way would make: the All Fives count after it when that is a positive multiple of five,
// else 0; always 0 outside All Fives. Laid on a scratch copy of `line`.
std::int32_t GetScoreOfChosenWay(const Dominoes::Rules::Tile& chosenDomino,
                                 Dominoes::Rules::LineIndex chosenPlace, const Dominoes::Rules::Line& line);

// `line` itself when it already plays in `mode`, else `scratch` filled with a copy set to `mode`: the match
// controller's mode decides where tiles may go and what they score.
const Dominoes::Rules::Line& LineInMode(const Dominoes::Rules::Line& line, Dominoes::Rules::GameMode mode,
                                        Dominoes::Rules::Line& scratch);

} // namespace AI
